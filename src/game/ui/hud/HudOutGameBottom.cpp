#include "game/ui/hud/HudOutGameBottom.h"

#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/core/Utility.h"
#include "game/island/OutGameSystem.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/StageTables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(HudOutGameBottom)

using Kestovan::Tables;

namespace {

/// The stage is not begun, has a reward to take, or is done.
bool StageNeedsPlayer() {
    const UserDataSystem& user = *GameRoot::Instance().UserData;
    const int stage = user.CurMode->StageData->StageIdx;
    int received = 0;
    for (const auto& quest : user.CurMode->QuestData) {
        const auto row = Tables::GetTable<Kestovan::StageQuest>()->GetData(stage, quest->QuestOrder);
        if (!row || quest->QvProperty.Get() < row->quest_value)
            continue;
        if (!quest->ReceviedReward)
            return true;
        ++received;
    }
    const auto set = Tables::GetTable<Kestovan::StageSet>()->GetData(stage);
    return user.CurMode->QuestData.empty() || user.mainData->StageClearFlag.Get() ||
           (set && received >= set->quest_clear_count);
}

} // namespace

void HudOutGameBottom::OnCreate() {
    BottomBar::OnCreate();
    const GameRoot& root = GameRoot::Instance();
    const bool isCleared = root.UserData->mainData->StageClearFlag.Get();
    worldMap_OnStage->SetActive(!isCleared);
    worldMap_TextAni->SetActive(!isCleared);
    worldMap_AfterStage->SetActive(isCleared);
    worldMap_Text->SetActive(isCleared);
    worldMap_RedDot->SetActive(StageNeedsPlayer());

    worldMapBtn->btn->OnClick.Subscribe(this, [this] { OnClickWorldMap(); });
    monumentImgInfoBtn->OnClick.Subscribe(this, [this] { OnClickMonumentImg(); });
    // TODO(island): upgradeBtn->OnPressed = OutGameSystem->Upgrade(); getMonumentRewardAllBtn → GetAllMonumentReward();
    // GettableReward → CheckAvailableGetMonumentRewardAll
}

void HudOutGameBottom::RefreshText() {
    BottomBar::RefreshText();
    if (upgradeObj->IsActiveSelf())
        ShowUpgradeTexts();
}

void HudOutGameBottom::InitUpgradeInfo([[maybe_unused]] const MonumentModel* model) {
    // TODO(island): fill the offer from the model
}

void HudOutGameBottom::ShowUpgradeTexts() const {
    monumentName->SetText(Tr(monumentNameKey));
    curLevel->SetText(Tr("str_manager_auto_condition", monumentLevel));
    targetLevel->SetText(Tr("str_manager_auto_condition", monumentLevel + 1));
}

void HudOutGameBottom::CheckAvailableGetMonumentRewardAll(bool hasReward) const {
    const auto& sectors = GameRoot::Instance().UserData->mainData->IslandOpenedSector;
    getMonumentRewardAllBtn->SetActive(hasReward && sectors.contains(DefineValue("island_one_get_open")));
}

void HudOutGameBottom::OnClickWorldMap() {
    const GameRoot& root = GameRoot::Instance();
    const bool isCleared = root.UserData->mainData->StageClearFlag.Get();
    if (isCleared && root.UserData->CurMode->StageData->StageIdx != 1)
        OpenStageSelect();
    else
        root.InGameSystem->ChangeInGameMode(GameType::Main);

    if (isCleared) {
        root.UserData->CurMode->LastLoginTime = TimeSystem::GetCurTime();
        root.UserData->Save(false);
    }
}

void HudOutGameBottom::OnClickMonumentImg() {
    // TODO(island): for GetMonumentTargetUpgradeIdx() >= 1, open PopupMonument and Init(idx, true)
}
