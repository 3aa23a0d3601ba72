#include "drive/Watchdog.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <string>

using testing::HasSubstr;

namespace {

/// A tower battle upset in a way that no play may bring about, and what the monkey's watchdog says of it.
struct UpsetCase {
    const char* name;
    void (*upset)();
    const char* failure;
};

void PrintTo(const UpsetCase& c, std::ostream* out) {
    *out << c.name;
}

class TowerWatchdogTest : public GameTest, public testing::WithParamInterface<UpsetCase> {
protected:
    /// Steps the game for that long, the watchdog looking on at each frame; what it failed on, if anything.
    std::string Watch(double seconds) {
        try {
            for (double watched = 0; watched < seconds; watched += Drive::Session::FrameSeconds) {
                session.Step();
                watchdog.Check();
            }
        } catch (const Drive::Failure& failure) {
            return failure.what();
        }
        return "no failure";
    }

    Drive::Watchdog watchdog;
};

TEST_P(TowerWatchdogTest, PassesABattleThatGoesOnAndFailsOneThatCannot) {
    Play("include setup/tower.play\ntower-tickets 5\ntower-battle 2\nuntil tower-state == \"playing\" within 10");
    EXPECT_EQ(Watch(3), "no failure");
    GetParam().upset();
    EXPECT_THAT(Watch(5), HasSubstr(GetParam().failure));
}

INSTANTIATE_TEST_SUITE_P(Tower, TowerWatchdogTest,
                         testing::Values(UpsetCase{"TicketsBelowNone",
                                                   [] { UserData().towerData->ticketCount.Set(-1); },
                                                   "the tower's ticket count is -1"},
                                         UpsetCase{"ClockStandingInPlay", [] { TowerBattle()->SetTimeScale(0); },
                                                   "the tower battle is in play and its clock has stood"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
