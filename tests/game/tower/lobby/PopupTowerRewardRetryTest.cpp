/*
 * Lets a first stage run out of time and presses the gem button on the offer of more time, first
 * with no gems and then with enough. Both attempts belong to the same battle, so its state shows
 * that the refusal kept it paused and the payment set it going again.
 */
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/tables/Tables.h"
#include "game/tower/battle/MiniGameSystem.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/userdata/UserDataSystem.h"
#include "support/GameTest.h"

namespace {

class PopupTowerRewardRetryTest : public GameTest {
protected:
    /// A first stage run out of time, with the offer of more time up.
    void RunOutOfTime() {
        Play("include setup/tower.play\n tap towerObj/tap\n tap PopupTowerMain/ItemTowerSelect[0]/enterBtn\n"
             "tap PopupTowerStageSelect/ItemTowerStageSelect[0]/enterBtn\n include setup/tower-team.play\n"
             "until enabled PopupTowerRewardRetry/closeBtn within 60");
    }
    static MiniGameTower::TowerState State() {
        return GameRoot::Instance().MiniGameSystem->GetMiniGame<MiniGameTower>()->State().Get();
    }
};

TEST_F(PopupTowerRewardRetryTest, GemsThatFallShortLeaveTheBattleWaitingAndThoseThatDoNotAreReported) {
    RunOutOfTime();
    // Adding the negated balance brings the gems to exactly 0, whatever the player started with.
    UserData().SetReward(Config::RewardType::Currency, Config::CurrencyID::Cash, -UserData().Cash.Get());
    Play("tap PopupTowerRewardRetry/cashBtn\n until PopupInsufficient\n expect shown PopupTowerRewardRetry\n"
         "expect gems == 0\n tap PopupInsufficient/closeBtn\n gone PopupInsufficient");
    EXPECT_EQ(State(), MiniGameTower::TowerState::Pause);

    // A second press on the offer that is leaving pays nothing more.
    Play("grant 1 3 50\n tap PopupTowerRewardRetry/cashBtn\n poke PopupTowerRewardRetry/cashBtn\n"
         "gone PopupTowerRewardRetry\n gone PopupTowerEndGame");
    EXPECT_EQ(State(), MiniGameTower::TowerState::Playing);
    // The balance was 0 before the grant, so 50 less one price must remain; a second charge would
    // take the price off twice.
    EXPECT_EQ(UserData().Cash.Get(), 50 - DefineValue("lumpet_tower_add_challeng_value"));
    Play(R"(expect file services/analytics.jsonl contains "\"purchase_type\":\"tower_RewardRetry\"")");
}

} // namespace
