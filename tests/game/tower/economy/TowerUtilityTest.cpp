/*
 * Counts tower clears, asks for an advert and checks both whether one shows and how many clears
 * stay counted. The rows run one after another in a single game, so each sets up its own count and
 * interval before asking.
 */
#include "game/tower/economy/TowerUtility.h"

#include "game/core/Config.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "support/GameTest.h"

#include <optional>

namespace {

using TowerUtilityTest = GameTest;

TEST_F(TowerUtilityTest, EveryFewClearsBringAnAdvertAndAreUsedUpByIt) {
    const struct {
        /// Clears counted, none for a player who has cleared nothing.
        std::optional<int> clears;
        // An advert takes this many clears off the count once: 5 clears at 3 leave 2, and at 0 all
        // 4 stay.
        int every;
        bool advert;
        int left;
    } cases[] = {
        {std::nullopt, 3, false, 0}, {2, 3, false, 2}, {3, 3, true, 0}, {5, 3, true, 2}, {4, 0, true, 4},
    };
    // The advert service is woken, and has an advert ready, before the first clear is counted.
    Play("stage 2\n advert interstitial\n until StandInAdvert\n include setup/close-advert.play");
    for (const auto& [clears, every, advert, left] : cases) {
        SCOPED_TRACE(testing::Message() << clears.value_or(-1) << " clears, one advert every " << every);
        // Without this, the 2 clears left by one row would count towards the next.
        UserData().RecordCount.Clear();
        for (int counted = 0; counted < clears.value_or(0); ++counted)
            ProjectUtility::AddTowerInterstitial();
        Kestovan::Tables::Instance()->set.SetDefine("lumpet_tower_clear_ads", every);
        ProjectUtility::CheckShowTowerInterstitial();
        Play(advert ? "until StandInAdvert\n include setup/close-advert.play\n wait 2"
                    : "wait 1\n expect hidden StandInAdvert");
        EXPECT_EQ(UserData().GetRecordCount(Config::RecordCountKeys::TowerRewardCnt), left);
    }
}

} // namespace
