/*
 * Plays tower battles to their end through scripted taps, then checks which reward the result
 * popup names and what its replay button does. One test wins the same stage twice, and the others
 * start from a lost first stage. The scripts drive the screens while the assertions read the
 * battle, the user data and the texts directly, so a script has to wait for its screen before the
 * checks that follow it.
 */
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/lumpets/LumpetRoster.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameSystem.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/lobby/PopupTowerLumpetSelect.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"
#include "support/GameTest.h"

#include <string>
#include <vector>

namespace {

class PopupTowerCompleteTest : public GameTest {
protected:
    /// A first stage lost for good, the offer of more time turned down.
    void LoseFirstStage() {
        // The battle has to run out before the offer appears, hence the long wait. Ending on
        // replayBtn lets callers start with the result popup up.
        Play("include setup/tower.play\n tap towerObj/tap\n tap PopupTowerMain/ItemTowerSelect[0]/enterBtn\n"
             "tap PopupTowerStageSelect/ItemTowerStageSelect[0]/enterBtn\n include setup/tower-team.play\n"
             "until enabled PopupTowerRewardRetry/closeBtn within 60\n tap PopupTowerRewardRetry/closeBtn\n"
             "until PopupTowerComplete/replayBtn within 10");
    }
    static Ref<MiniGameTower> Battle() { return GameRoot::Instance().MiniGameSystem->GetMiniGame<MiniGameTower>(); }
};

TEST_F(PopupTowerCompleteTest, AFirstClearShowsItsOwnRewardsAndARepeatTheRepeatOnes) {
    // Only the first entry of each list is turned into text, so none of the three may be empty.
    const auto amount = [](const std::vector<int>& type, const std::vector<int>& idx, const std::vector<int>& value) {
        return Kestovan::Utility::CalculateMoneyToString(
            ProjectUtility::CheckGetTimerReward(type[0], idx[0], value[0]));
    };
    const std::string win = "repeat-until PopupTowerEndGame 200 tap 540 800\n until enabled "
                            "PopupTowerComplete/goStageSelectBtn within 15\n wait 1";
    Play("include setup/tower.play\n tap towerObj/tap\n tap PopupTowerMain/ItemTowerSelect[0]/enterBtn\n"
         "tap PopupTowerStageSelect/ItemTowerStageSelect[0]/enterBtn\n include setup/tower-team.play\n" +
         win);
    // Copied, so the expectations for the second win rest on the row read after the first.
    const Kestovan::TowerStageData stage = Battle()->StageData();
    // With equal amounts, the text checks below would pass whichever reward the popup had used.
    ASSERT_NE(amount(stage.first_reward_type, stage.first_reward_idx, stage.first_reward_value),
              amount(stage.reward_type, stage.reward_idx, stage.reward_value));
    EXPECT_EQ(Find<Text>("PopupTowerComplete/winRewardText")->GetText(),
              amount(stage.first_reward_type, stage.first_reward_idx, stage.first_reward_value));
    EXPECT_TRUE(GameRoot::Instance().TutorialSystem->IsClearTuto("64"));

    // The same stage is won again, now that its first clear is behind the player, so the plain
    // reward is due.
    Play("tap PopupTowerComplete/goStageSelectBtn\n tap PopupTowerStageSelect/ItemTowerStageSelect[0]/enterBtn\n"
         "include setup/tower-enter.play\n" +
         win);
    EXPECT_EQ(Find<Text>("PopupTowerComplete/winRewardText")->GetText(),
              amount(stage.reward_type, stage.reward_idx, stage.reward_value));
}

TEST_F(PopupTowerCompleteTest, AReplayWithALumpetLetGoChoosesTheTeamAgainForNoTicket) {
    LoseFirstStage();
    // Read after the lost battle, so the entry into that battle is not part of the differences
    // checked below.
    const int tickets = UserData().towerData->ticketCount.Get();
    // One of the team that has just fought is let go, which leaves a gap in the team to be
    // replayed.
    const int gone = Battle()->SelectLumpet().front();
    Play("grant 1 3 100");
    ASSERT_TRUE(ProjectUtility::LumpetFire(gone));

    Play("tap PopupTowerComplete/replayBtn\n until PopupTowerLumpetSelect\n gone PopupTowerComplete\n wait 2\n"
         "expect hidden PopupTowerCountDown");
    // Pressing replay has only opened the team choice: no ticket is gone and the old battle still
    // stands at its end.
    EXPECT_EQ(UserData().towerData->ticketCount.Get(), tickets);
    EXPECT_EQ(Battle()->State().Get(), MiniGameTower::TowerState::End);

    // A Lumpet hired in the inventory fills the gap, and the team goes up the same stage.
    constexpr int Spare = 5;
    const int stageIdx = Battle()->StageData().idx;
    Play("lumpet " + std::to_string(Spare) +
         "\n tap PopupTowerLumpetSelect/lumpetInventoryBtn\n until PopupLumpetInventory/closeBtn\n"
         "tap PopupLumpetInventory/closeBtn\n gone PopupLumpetInventory");
    std::string spare;
    // The order of the list is not assumed. Cells are looked at in turn until one holds Spare, and
    // a path still empty afterwards means none did.
    for (int k = 0; k < PopupTowerLumpetSelect::LumpetSelectMax && spare.empty(); ++k)
        if (const std::string cell = "PopupTowerLumpetSelect/content/ItemTowerLumpetSelect[" + std::to_string(k) + "]";
            Find<ItemTowerLumpetSelect>(cell)->lumpetIdx == Spare)
            spare = cell;
    ASSERT_FALSE(spare.empty());
    Play("tap " + spare + "/btn\n include setup/tower-enter.play");
    EXPECT_EQ(Battle()->StageData().idx, stageIdx);
    // The one ticket goes on entering with the full team.
    EXPECT_EQ(UserData().towerData->ticketCount.Get(), tickets - 1);
}

TEST_F(PopupTowerCompleteTest, AReplayWithoutATicketOffersTicketsOverTheResult) {
    LoseFirstStage();
    // The ticket popup lies over the result, so closing it must leave the replay button there to
    // press, with the count still at 0.
    Play("set-tickets 0\n tap PopupTowerComplete/replayBtn\n until PopupTowerTicket/buyBtn\n"
         "expect shown PopupTowerComplete\n tap PopupTowerTicket/closeBtn\n gone PopupTowerTicket\n"
         "expect shown PopupTowerComplete/replayBtn\n expect tower-tickets == 0");
    EXPECT_EQ(Battle()->State().Get(), MiniGameTower::TowerState::End);
}

} // namespace
