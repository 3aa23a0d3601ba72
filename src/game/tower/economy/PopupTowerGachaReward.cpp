#include "game/tower/economy/PopupTowerGachaReward.h"

#include "engine/base/Format.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/ui/UIBase.h"

#include <fmt/format.h>

REGISTER_COMPONENT(PopupTowerGachaReward)

using Config::RewardType;

namespace {

/// The groups that have a picture of their own; any other opens as the first.
constexpr int CapsulesDrawn = 2;

} // namespace

void PopupTowerGachaReward::SetCapsule(int groupId) const {
    const int look = groupId >= 1 && groupId <= CapsulesDrawn ? groupId : 1;
    capsuleTop->SetSprite(Config::GetTowerImg(fmt::format("Tower_Capsule_{}_Top", look)));
}

std::string PopupTowerGachaReward::CountText(int type, const BigInt& cnt) {
    if (type == RewardType::Currency)
        return "x" + Kestovan::Utility::CalculateMoneyToString(cnt);
    return Format("x{0}", cnt);
}

void PopupTowerGachaReward::Set(int _rewardType, int _rewardIdx, const BigInt& _rewardCnt) {
    rewardType = _rewardType;
    rewardIdx = _rewardIdx;
    rewardCnt = _rewardCnt;
    icon->GetNode().SetActive(false);
    card->GetNode().SetActive(false);
    if (rewardType == RewardType::Manager) {
        card->GetNode().SetActive(true);
        card->SetData(rewardIdx);
    } else {
        icon->GetNode().SetActive(true);
        icon->SetSprite(ProjectUtility::GetRewardIconImg(rewardType, rewardIdx));
    }
    count->SetText(CountText(rewardType, rewardCnt));
}

void PopupTowerGachaReward::Hide() {
    UIBase::Hide();
    icon->GetNode().SetActive(false);
    card->GetNode().SetActive(false);
    ProjectUtility::PlayGoodsEffect(rewardType, rewardIdx, rewardCnt, {.reward = false});
}
