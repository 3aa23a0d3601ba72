/*
 * Fills the result popup from the battle that has just ended and leads the player on from it. Init
 * chooses the win or loss layout and remembers the outcome, which the later steps go by. The ways
 * on read the stage from the same battle, close the open popups and open the next screen. After a
 * win they also check for an advert and, once the next screen has been asked for, send the reward
 * icons flying.
 */
#include "game/tower/lobby/PopupTowerComplete.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Utility.h"
#include "game/lumpets/screens/PopupLumpetInventory.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/economy/PopupTowerTicket.h"
#include "game/tower/economy/TowerUtility.h"
#include "game/tower/lobby/PopupTowerLumpetSelect.h"
#include "game/tower/lobby/PopupTowerMain.h"
#include "game/tower/lobby/PopupTowerStageSelect.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"

#include <algorithm>

REGISTER_COMPONENT(PopupTowerComplete)

namespace {

constexpr int TipCount = 9;
constexpr float RewardStagger = 0.2f;

/// What the battle paid: the first-clear lists on a first clear, the repeat lists after it.
struct BattleRewards {
    // The three lists run in parallel, entry i of each describing one reward. They are references
    // into the battle's stage row, so this struct must not outlive that row.
    const std::vector<int>& type;
    const std::vector<int>& idx;
    const std::vector<int>& value;

    // Callers count by the value list, so the other two must be at least as long: at throws on a
    // shorter one.
    BigInt Amount(size_t i) const { return ProjectUtility::CheckGetTimerReward(type.at(i), idx.at(i), value.at(i)); }
};

BattleRewards RewardsOf(const MiniGameTower& battle) {
    const Kestovan::TowerStageData& row = battle.StageData();
    if (battle.FirstTime())
        return {row.first_reward_type, row.first_reward_idx, row.first_reward_value};
    return {row.reward_type, row.reward_idx, row.reward_value};
}

/// A Lumpet of the team has been let go since the battle began.
bool TeamHasLeft(const MiniGameTower& battle) {
    return std::ranges::any_of(battle.SelectLumpet(), [](int lumpet) { return !MainData().FindLumpet(lumpet); });
}

void PlayLobbyMusic() {
    SoundPlayer::Instance()->PlayBGM("bgm_tower_main", false);
}

} // namespace

void PopupTowerComplete::OnCreate() {
    UIBase::OnCreate();
    goStageSelectBtn->OnClick.Subscribe(this, [this] { GoStageSelect(); });
    nextBtn->OnClick.Subscribe(this, [this] { GoNextStage(); });
    replayBtn->OnClick.Subscribe(this, [this] { Replay(); });
    lumpetShopBtn->OnClick.Subscribe(this, [this] { OpenLumpetShop(); });
    lumpetInventoryBtn->OnClick.Subscribe(this, [this] { OpenLumpetInv(); });
}

void PopupTowerComplete::Init(bool _isWin) {
    isWin = _isWin;
    winObj->SetActive(isWin);
    conditionObj->SetActive(isWin);
    defeatObj->SetActive(!isWin);
    // Provisional on a win: the end of the win branch hides the button again after a floor's last
    // stage.
    nextBtn->SetActive(isWin);
    replayBtn->SetActive(!isWin);
    title->SetText(Tr(isWin ? "str_lumpet_tower_win_title" : "str_lumpet_tower_fail_title"));

    // All cells go dark first, so those beyond the number of rewards stay hidden, and a loss shows
    // none.
    for (const Ref<Node>& cell : rewardObj)
        cell->SetActive(false);

    if (isWin) {
        const MiniGameTower& battle = *TowerBattle();
        const Kestovan::TowerStageData& row = battle.StageData();
        const BattleRewards rewards = RewardsOf(battle);
        for (size_t i = 0; i < rewards.value.size(); ++i) {
            // The popup needs a cell, an icon and a text for each reward of the stage, as at
            // throws when one is lacking.
            rewardObj.at(i)->SetActive(true);
            winRewardImg.at(i)->SetSprite(ProjectUtility::GetRewardIconImg(rewards.type.at(i), rewards.idx.at(i)));
            winRewardText.at(i)->SetText(Kestovan::Utility::CalculateMoneyToString(rewards.Amount(i)));
        }

        // The battle has merged this clear into the record before the banner came up.
        const auto& cleared = UserData().towerData->clearStage;
        const auto record = std::ranges::find(cleared, row.idx, &TowerData::TowerStageData::idx);
        // A star lights only when the record holds the condition of its place. Without a record
        // for the stage they all stay dark.
        for (size_t i = 0; i < starList.size(); ++i)
            starList[i]->SetActive(record != cleared.end() &&
                                   record->conditions.contains(row.stage_clear_condition.at(i)));

        // A text whose condition is not in the table keeps the words it had.
        for (size_t i = 0; i < textList.size(); ++i)
            if (const auto condition =
                    Kestovan::Tables::GetTable<Kestovan::TowerCondition>()->GetData(row.stage_clear_condition.at(i)))
                textList[i]->SetText(Tr(condition->desc, row.condition_value.at(i)));

        if (TutorialSystem& tutorial = *GameRoot::Instance().TutorialSystem;
            !tutorial.IsClearTuto(TutorialSystem::Tutorial_Tower_4))
            tutorial.StartTutorial(TutorialSystem::Tutorial_Tower_4);

        const auto& stages = Kestovan::Tables::GetTable<Kestovan::TowerStage>()->DataList();
        // This relies on a floor's stage orders running from 1 without gaps: on a floor of 10
        // rows, order 10 equals the count and is the last, so there is no next stage to offer.
        if (std::ranges::count(stages, row.stage, &Kestovan::TowerStageData::stage) == row.stage_order)
            nextBtn->SetActive(false);
    }

    // Drawn on a win too, though only a loss shows it.
    const int tip = Flair().Inclusive(1, TipCount);
    // Both ends of the draw are included, so the keys run from str_tower_tip_1 to str_tower_tip_9.
    tipText->SetText(Tr(Format("str_tower_tip_{0}", tip)));
    tipText->SetActive(!isWin);
    tipObj->SetActive(!isWin);
}

void PopupTowerComplete::GoStageSelect() {
    if (isWin)
        ProjectUtility::CheckShowTowerInterstitial();
    Hide();
    Screens().ClosePopupAll();
    const Ref<MiniGameTower> battle = TowerBattle();
    // Taken out as a plain number, so the callback needs nothing from the stage row to choose the
    // floor.
    const int floor = battle->StageData().stage;
    Screens().OpenUI<PopupTowerStageSelect>(this, [floor, battle](const Ref<PopupTowerStageSelect>& popup) {
        popup->Init(floor);
        battle->CheckAssignPackage();
    });
    // The popup is hidden by now, which does not matter to the flights: they are timed on the root
    // and not on this popup.
    if (isWin)
        ShowReward();
    PlayLobbyMusic();
}

void PopupTowerComplete::GoNextStage() {
    // There is no test of isWin here, because Init shows this button only after a win.
    ProjectUtility::CheckShowTowerInterstitial();
    Hide();
    Screens().ClosePopupAll();
    const Ref<MiniGameTower> battle = TowerBattle();
    const Kestovan::TowerStageData& row = battle->StageData();
    // Looks only on the same floor: after floor 3, order 5 it asks for floor 3, order 6. With no
    // such row the tower's main popup opens instead. The row passed on is the table's own, since
    // the team popup keeps a pointer to it.
    if (const auto next = Kestovan::Tables::GetTable<Kestovan::TowerStage>()->GetData(row.stage, row.stage_order + 1)) {
        Screens().OpenUI<PopupTowerLumpetSelect>(this, [next, battle](const Ref<PopupTowerLumpetSelect>& popup) {
            popup->Init(*next);
            battle->CheckAssignPackage();
        });
    } else {
        Screens().OpenUI<PopupTowerMain>(this, [battle](const Ref<PopupTowerMain>& popup) {
            popup->Init();
            battle->CheckAssignPackage();
        });
    }
    if (isWin)
        ShowReward();
    PlayLobbyMusic();
}

void PopupTowerComplete::Replay() {
    const Ref<MiniGameTower> battle = TowerBattle();
    // The team is checked before the ticket, so a team with a gap leads to the selection even when
    // no ticket is left; that popup checks the stock itself on entering.
    if (TeamHasLeft(*battle)) {
        Hide();
        Screens().ClosePopupAll();
        // The team popup keeps the row it is given, so it is handed the table's own rather than the battle's copy.
        const Kestovan::TowerStageData& fought = battle->StageData();
        const auto stage =
            Kestovan::Tables::GetTable<Kestovan::TowerStage>()->GetData(fought.stage, fought.stage_order);
        Screens().OpenUI<PopupTowerLumpetSelect>(
            this, [stage](const Ref<PopupTowerLumpetSelect>& popup) { popup->Init(*stage); });
        PlayLobbyMusic();
        return;
    }
    // Returns before anything is hidden, so the result is still there for another try once the
    // player has a ticket. This method only looks at the stock and takes nothing from it.
    if (UserData().towerData->ticketCount.Get() <= 0) {
        Screens().OpenUI<PopupTowerTicket>(this, [](const Ref<PopupTowerTicket>& popup) { popup->Init(); });
        return;
    }
    Hide();
    Screens().ClosePopupAll();
    battle->Replay();
}

void PopupTowerComplete::OpenLumpetShop() {
    OpenLumpetTab(static_cast<int>(PopupLumpetInventory::LumpetTab::Shop));
}

void PopupTowerComplete::OpenLumpetInv() {
    OpenLumpetTab(static_cast<int>(PopupLumpetInventory::LumpetTab::Inven));
}

void PopupTowerComplete::OpenLumpetTab(int tab) {
    const Ref<MiniGameTower> battle = TowerBattle();
    // The result is not hidden for the inventory. If a Lumpet of the team is let go meanwhile,
    // Replay notices, as it looks the team up anew on each press.
    Screens().OpenUI<PopupLumpetInventory>(this, [tab, battle](const Ref<PopupLumpetInventory>& popup) {
        popup->Init();
        popup->ForceTab(static_cast<PopupLumpetInventory::LumpetTab>(tab));
        battle->CheckAssignPackage();
    });
}

void PopupTowerComplete::ShowReward() const {
    const BattleRewards rewards = RewardsOf(*TowerBattle());
    const int n = Count(rewards.value);
    // The width is split into one more gap than there are rewards: at 1080 pixels and 2 rewards
    // the spacing is 360, and they start at 360 and 720. The extra one also keeps an empty list
    // from dividing by zero.
    const int spacing = static_cast<int>(ScreenSize.x) / (n + 1);
    // Counting from i + 1 gives the first reward a delay as well: three of them leave at 0.2, 0.4
    // and 0.6 seconds.
    for (int i = 0; i < n; ++i)
        RewardGetting(RewardStagger * static_cast<float>(i + 1), rewards.type.at(i), rewards.idx.at(i),
                      rewards.Amount(i), static_cast<float>(spacing * (i + 1)));
}

void PopupTowerComplete::RewardGetting(float delay, int rewardType, int rewardIdx, const BigInt& rewardCnt, float pos) {
    // The amount arrives by reference, often to a temporary, but the capture copies it, so the
    // delayed call has its own.
    GameRoot::Instance().WaitTimeAndCallback(delay, [=] {
        // The goods set off from the middle row of pixels.
        const int middleRow = static_cast<int>(ScreenSize.y) / 2;
        const Vec2 start{pos, static_cast<float>(middleRow)};
        ProjectUtility::PlayGoodsEffect(rewardType, rewardIdx, rewardCnt, {.startPos = start, .reward = false});
    });
}
