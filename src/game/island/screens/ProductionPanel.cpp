/*
 * Writes a building's production figures into the panel in two steps. `Show` fills in the current
 * level and hides the next-level blocks; `ShowNext` fills those and reveals them. A caller that
 * wants both must call `Show` first, as the other order would hide the blocks again.
 */
#include "game/island/screens/ProductionPanel.h"

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/island/IslandUtility.h"
#include "game/island/MonumentModel.h"

REGISTER_COMPONENT(ProductionPanel)

using Kestovan::Utility::CalculateMoneyToString;

void ProductionPanel::Show(int rewardType, int rewardIdx, const MonumentModel::LevelValue& current) const {
    timeText->SetText(ProjectUtility::GetProductionTimeText(current.produceTime));
    rewardText->SetText(CalculateMoneyToString(current.reward));
    rewardMaxText->SetText(CalculateMoneyToString(current.rewardMax));
    for (const Ref<Image>& icon : rewardIcons)
        icon->SetSprite(ProjectUtility::GetRewardIconImg(rewardType, rewardIdx));
    // Without this, a panel used again for a building with no next level would keep the previous
    // building's figures on view.
    for (const Ref<Node>& block : nextLevel)
        block->SetActive(false);
}

void ProductionPanel::ShowNext(const MonumentModel::LevelValue& next) const {
    nextRewardText->SetText(CalculateMoneyToString(next.reward));
    nextRewardMaxText->SetText(CalculateMoneyToString(next.rewardMax));
    for (const Ref<Node>& block : nextLevel)
        block->SetActive(true);
}
