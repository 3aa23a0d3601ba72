#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/tower/battle/MiniGameSystem.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"
#include "support/GameTest.h"

namespace {

class PopupTowerCompleteTest : public GameTest {
protected:
    /// A first stage lost for good, the offer of more time turned down.
    void LoseFirstStage() {
        Play("include setup/tower.play\n tap towerObj/tap\n tap PopupTowerMain/ItemTowerSelect[0]/enterBtn\n"
             "tap PopupTowerStageSelect/ItemTowerStageSelect[0]/enterBtn\n include setup/tower-team.play\n"
             "until enabled PopupTowerRewardRetry/closeBtn within 60\n tap PopupTowerRewardRetry/closeBtn\n"
             "until PopupTowerComplete/replayBtn within 10");
    }
    static Ref<MiniGameTower> Battle() { return GameRoot::Instance().MiniGameSystem->GetMiniGame<MiniGameTower>(); }
};

TEST_F(PopupTowerCompleteTest, AReplayWithALumpetLetGoChoosesTheTeamAgainForNoTicket) {
    LoseFirstStage();
    const int tickets = UserData().towerData->ticketCount.Get();
    const int gone = Battle()->SelectLumpet().front();
    ASSERT_TRUE(MainData().FindLumpet(gone));
    MainData().LumpetData.Remove(MainData().FindLumpet(gone));

    Play("tap PopupTowerComplete/replayBtn\n until PopupTowerLumpetSelect\n gone PopupTowerComplete\n wait 2\n"
         "expect hidden PopupTowerCountDown");
    EXPECT_EQ(UserData().towerData->ticketCount.Get(), tickets);
    EXPECT_EQ(Battle()->State().Get(), MiniGameTower::TowerState::End);
}

TEST_F(PopupTowerCompleteTest, AReplayWithoutATicketOffersTicketsOverTheResult) {
    LoseFirstStage();
    Play("set-tickets 0\n tap PopupTowerComplete/replayBtn\n until PopupTowerTicket/buyBtn\n"
         "expect shown PopupTowerComplete\n tap PopupTowerTicket/closeBtn\n gone PopupTowerTicket\n"
         "expect shown PopupTowerComplete/replayBtn\n expect tower-tickets == 0");
    EXPECT_EQ(Battle()->State().Get(), MiniGameTower::TowerState::End);
}

} // namespace
