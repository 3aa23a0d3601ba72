/*
 * Checks the sums made over the running stage's facilities and the times reckoned from its start.
 * The fixture gives the facilities round values that are easy to tell apart in a sum, and the
 * tests take facilities away or store a start time to reach the edges.
 */
#include "game/stage/StageValues.h"

#include "engine/Engine.h"
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/machine/Preferences.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/facilities/InGameFacilityStart.h"
#include "game/tables/Tables.h"
#include "support/GameTest.h"

using namespace ProjectUtility;

class StageValuesTest : public GameTest {
protected:
    /// Two of three floors built, the first with two slots.
    void SetUp() override {
        Play("stage 2\n floors 2\n slots 1000 2");
        // Floor 1002 is not built and 200 is the exit. Their large values would stand out at once
        // if a sum took them in.
        for (const auto& [idx, value] : {std::pair{100, 10}, {1000, 100}, {1001, 50}, {1002, 7000}, {200, 9000}})
            FacilityOnStage(idx)->ObjectValue = value;
    }
};

TEST_F(StageValuesTest, OfflineEarningsAreAWholeAmountForEachSecond) {
    const auto timeOf = [](int idx) { return FacilityOnStage(idx)->GetTotalProductTime(); };
    const int round =
        static_cast<int>(3 * DefineValue("facility_rail_time") + timeOf(100) + timeOf(1000) + timeOf(1001) + 2);
    // A round earns 10 + 2 * 100 + 50 = 260, as floor 1000 has two slots. The division has to
    // leave a remainder, or the test could not tell rounding per second from rounding at the end:
    // with a round of 25 seconds the hour gives 10 * 3600 = 36000, not 37440.
    ASSERT_NE(260 % round, 0);
    EXPECT_EQ(GetOfflineValue(3600), BigInt(260 / round * 3600));
    EXPECT_EQ(CurFacilitySumValue(), BigInt(160));
    EXPECT_EQ(GetFacilityObjectValueSum(1), BigInt(110));
    EXPECT_TRUE(IsProductionFacilityOpen());
}

TEST_F(StageValuesTest, WhatHasNotLoadedEarnsNothing) {
    const Ref<InGameStage> stage = RunningStage();
    const auto floor = std::exchange(stage->facilities[0], nullptr);
    EXPECT_EQ(CurFacilitySumValue(), BigInt(60));

    // With nothing to count, the round takes no time.
    const auto start = std::exchange(stage->facilityStart, nullptr);
    EXPECT_EQ(GetOfflineValue(3600), BigInt(0));
    // Both pointers go back before the test ends, because the running stage goes on using them.
    stage->facilities[0] = floor;
    stage->facilityStart = start;
}

TEST_F(StageValuesTest, TheStagesAgeIsZeroUnlessItsStartCanBeRead) {
    // The start lies 100.5 seconds back. The age drops the half and is 100; the remainder of 60,
    // at -40.5, is cut towards zero to -40.
    const DateTime start(TimeSystem::GetCurTime().Ticks() - 1005 * TimeSpan::TicksPerSecond / 10);
    const std::string ticks = std::to_string(start.Ticks());
    // No moment lies before the calendar's start, and one so far back would overflow the difference.
    for (const auto& [stored, age] :
         {std::pair<std::string, int>{ticks, 100}, {ticks + "x", 0}, {"", 0}, {"-9223372036854775807", 0}}) {
        Engine::Current().Prefs().SetString(SAVE_STAGE_CLEAR_TIME_KEY, stored);
        EXPECT_EQ(GetDiffTimeByStageStartTime(), age) << stored;
    }
    EXPECT_EQ(RemainCalculatetime(start, 60), -40);
}
