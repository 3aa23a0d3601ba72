/*
 * Checks the boost timer by writing the end time straight into the current mode's record and then
 * calling the system by hand, AddEndTime for a step and UpdateOneSeconds for a tick. The fixture
 * launches the game in its constructor because the helpers reach the system through GameRoot.
 */
#include "game/skills/BoostSystem.h"

#include "engine/base/DateTime.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "support/GameTest.h"

#include <optional>

namespace {

/// A step is ten minutes and the cap an hour.
class BoostSystemTest : public GameTest {
protected:
    BoostSystemTest() { Launch(); }

    static BoostSystem& Boost() { return *GameRoot::Instance().BoostSystem; }
    static DateTime& End() { return CurMode().BoostEndTime; }
    static void EndIn(double seconds) { End() = TimeSystem::GetCurTime().AddSeconds(seconds); }
    static double Left() { return (End() - TimeSystem::GetCurTime()).TotalSeconds(); }
};

TEST_F(BoostSystemTest, AStepGoesOnTheOldEndAsFarAsTheCapAndAfterAnEndItCountsFromNow) {
    const struct {
        std::optional<double> before;
        double after;
    } cases[] = {
        {std::nullopt, 600}, {-5.5, 600}, {100.5, 700.5}, {3000.5, 3600.5}, {3001.5, 3600},
    };
    // The cap lets a fraction of a second through: 3000.5 + 600 stays 3600.5, while 3001.5 + 600 =
    // 3601.5 is cut to 3600.
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before.value_or(-1));
        if (before)
            EndIn(*before);
        else
            End() = DateTime();
        Boost().AddEndTime();
        EXPECT_DOUBLE_EQ(Left(), after);
        EXPECT_TRUE(Boost().IsBoost.Get());
    }
}

TEST_F(BoostSystemTest, ItRunsThroughItsLastSecondButNeedsAWholeOneToStart) {
    const auto runsWith = [](double left) {
        EndIn(left);
        Boost().UpdateOneSeconds();
        return Boost().IsBoost.Get();
    };
    // The order of these calls matters, since half a second left gives off after off but on after
    // on.
    EXPECT_FALSE(runsWith(0.5));
    EXPECT_TRUE(runsWith(1));
    EXPECT_TRUE(runsWith(0.5));
    EXPECT_EQ(Boost().RemainBoostTime.Get(), 0);
    EXPECT_FALSE(runsWith(-1));
}

} // namespace
