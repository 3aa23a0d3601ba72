/*
 * Sets up the island's bar: the world map button dressed for the state of the stage, the offer of
 * the next monument upgrade and the collect-all button. The upgrade offer is pushed in through
 * InitUpgradeInfo, which keeps the name key and level so that RefreshText can write the texts
 * again without the model. The collect-all button follows the monuments' reward state.
 */
#include "game/ui/hud/HudOutGameBottom.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/core/Utility.h"
#include "game/island/MonumentManager.h"
#include "game/island/OutGameSystem.h"
#include "game/island/screens/PopupMonument.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/BottomBar.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(HudOutGameBottom)

using Kestovan::Tables;

namespace {

/// The stage is not begun, has a reward to take, or is done.
bool StageNeedsPlayer() {
    const UserDataSystem& user = UserData();
    const int stage = user.CurMode->StageData->StageIdx;
    int received = 0;
    // Quests without a table row or short of their target are skipped. One reached but unpaid
    // reward settles the answer at once, so the count after the loop holds rewards already taken.
    for (const auto& quest : user.CurMode->QuestData) {
        const auto row = Tables::GetTable<Kestovan::StageQuest>()->GetData(stage, quest->QuestOrder);
        if (!row || quest->QvProperty.Get() < row->quest_value)
            continue;
        if (!quest->ReceviedReward)
            return true;
        ++received;
    }
    const auto set = Tables::GetTable<Kestovan::StageSet>()->GetData(stage);
    // An empty quest list stands for a stage not begun. With a quest_clear_count of 3, two rewards
    // taken and the third quest unfinished gives false; once the third reward is taken, 3 >= 3
    // gives true. Without a table row for the stage the count is not considered.
    return user.CurMode->QuestData.empty() || user.mainData->StageClearFlag.Get() ||
           (set && received >= set->quest_clear_count);
}

} // namespace

void HudOutGameBottom::OnCreate() {
    BottomBar::OnCreate();
    // The pictures, labels and red dot are chosen here once; nothing else in this class updates
    // them.
    const bool isCleared = MainData().StageClearFlag.Get();
    worldMap_OnStage->SetActive(!isCleared);
    worldMap_TextAni->SetActive(!isCleared);
    worldMap_AfterStage->SetActive(isCleared);
    worldMap_Text->SetActive(isCleared);
    worldMap_RedDot->SetActive(StageNeedsPlayer());

    worldMapBtn->btn->OnClick.Subscribe(this, [this] { OnClickWorldMap(); });
    monumentImgInfoBtn->OnClick.Subscribe(this, [this] { OnClickMonumentImg(); });
    // This handler is assigned, not subscribed, so a later assignment would replace it.
    upgradeBtn->OnPressed = [] { GameRoot::Instance().OutGameSystem->Upgrade(); };
    getMonumentRewardAllBtn->OnClick.Subscribe(this,
                                               [] { GameRoot::Instance().OutGameSystem->GetAllMonumentReward(); });
    Monuments().GettableReward.Subscribe(this,
                                         [this](bool hasReward) { CheckAvailableGetMonumentRewardAll(hasReward); });
}

void HudOutGameBottom::RefreshText() {
    BottomBar::RefreshText();
    // A hidden offer may hold an empty or outdated key. It needs no refresh, as InitUpgradeInfo
    // writes the texts itself before it shows the offer.
    if (upgradeObj->IsActiveSelf())
        ShowUpgradeTexts();
}

void HudOutGameBottom::InitUpgradeInfo(const MonumentModel* model) {
    // Both table rows must be there, although only the monument's is read below.
    if (!model || !model->tbMonument || !model->tbUpgrade) {
        HideUpgrade();
        return;
    }
    const Kestovan::MonumentListData& row = *model->tbMonument;
    monumentNameKey = row.name;
    // A copy of the level, not a subscription: after an upgrade InitUpgradeInfo has to be called
    // again.
    monumentLevel = model->level.Get();
    ShowUpgradeTexts();
    monumentImg->SetSprite(Config::GetStageRewardImg(row.resource_icon));
    monumentCostImg->SetSprite(ProjectUtility::GetRewardIconImg(row.cost_type, row.cost_id));
    monumentCost->SetText(Kestovan::Utility::CalculateMoneyToString(model->calcCostValue));
    upgradeObj->SetActive(true);
}

void HudOutGameBottom::ShowUpgradeTexts() const {
    monumentName->SetText(Tr(monumentNameKey));
    curLevel->SetText(Tr("str_manager_auto_condition", monumentLevel));
    // At level 4 the offer reads 4 and 5.
    targetLevel->SetText(Tr("str_manager_auto_condition", monumentLevel + 1));
}

void HudOutGameBottom::CheckAvailableGetMonumentRewardAll(bool hasReward) const {
    const auto& sectors = MainData().IslandOpenedSector;
    // Both conditions are tested only when this is called. Opening the sector doesn't show the
    // button by itself until the reward state changes or someone calls this again.
    getMonumentRewardAllBtn->SetActive(hasReward && sectors.contains(DefineValue("island_one_get_open")));
}

void HudOutGameBottom::OnClickWorldMap() {
    const GameRoot& root = GameRoot::Instance();
    const bool isCleared = MainData().StageClearFlag.Get();
    // Only a cleared stage after the first leads to the stage choice. Stage 1, cleared or not, and
    // any uncleared stage go straight back to the main game.
    if (isCleared && CurMode().StageData->StageIdx != 1)
        OpenStageSelect();
    else
        root.InGameSystem->ChangeInGameMode(GameType::Main);

    if (isCleared) {
        CurMode().LastLoginTime = TimeSystem::GetCurTime();
        UserData().Save(false);
    }
}

void HudOutGameBottom::OnClickMonumentImg() {
    // An index below 1 means that there is no monument to upgrade, so nothing opens. The index is
    // captured by value because the callback may run after this method has returned.
    if (const int idx = GameRoot::Instance().OutGameSystem->GetMonumentTargetUpgradeIdx(); idx >= 1)
        Screens().OpenUI<PopupMonument>(this, [idx](const Ref<PopupMonument>& popup) { popup->Init(idx, true); });
}
