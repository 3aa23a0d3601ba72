/*
 * Spoils a running game on purpose and checks that the watchdog notices and says why. Each case is
 * a row of data: a script that brings the game to a state, a function that upsets it, and a piece
 * of the expected message. One test body serves all the rows, watching the sound game first and
 * the upset one after, through a helper that turns a thrown failure into text. The instantiations
 * at the end supply the rows, grouped by what is upset.
 */
#include "drive/Watchdog.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/core/Loading.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/PopupTowerPause.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/TowerData.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <string>

using testing::HasSubstr;

namespace {

/// A game upset in a way that no play may bring about, and what the monkey's watchdog says of it.
struct UpsetCase {
    // Used as the last part of the test's name, so it must be unique within its group and hold no
    // spaces or punctuation.
    const char* name;
    /// The lines that bring the game to where the upset is made.
    const char* setup;
    // A plain function pointer, so the lambdas in the rows can capture nothing and reach the game
    // through its global accessors.
    void (*upset)();
    const char* failure;
    /// How long the watchdog is given to see it.
    double seconds = 5;
};

// GoogleTest finds this overload by the argument's type and prints a case by its name, not as raw
// bytes.
void PrintTo(const UpsetCase& c, std::ostream* out) {
    *out << c.name;
}

class WatchdogTest : public GameTest, public testing::WithParamInterface<UpsetCase> {
protected:
    /// Steps the game for that long, the watchdog looking on at each frame; what it failed on, if anything.
    std::string Watch(double seconds) {
        try {
            // The check follows each step, so the first frame that fails ends the watch and the
            // remaining seconds are not played.
            for (double watched = 0; watched < seconds; watched += Drive::Session::FrameSeconds) {
                session.Step();
                watchdog.Check();
            }
        } catch (const Drive::Failure& failure) {
            // A Failure thrown by the step itself ends up here as well; other exceptions pass
            // through and fail the test.
            return failure.what();
        }
        return "no failure";
    }

    Drive::Watchdog watchdog;
};

TEST_P(WatchdogTest, PassesAGameThatGoesOnAndFailsOneThatCannot) {
    Play(GetParam().setup);
    // Three quiet seconds show that the setup alone does not set the watchdog off, so a later
    // failure can be put down to the upset.
    EXPECT_EQ(Watch(3), "no failure");
    GetParam().upset();
    EXPECT_THAT(Watch(GetParam().seconds), HasSubstr(GetParam().failure));
}

constexpr const char* NewPlayer = "wait 1";
// The ids must agree with the ManagerCards and LumpetCards rows, which look up manager 1001 and
// Lumpet 2 and use the result unchecked.
constexpr const char* Managers = "grant 3 1001 3\nlumpet 2";
constexpr const char* BusyStage = "include setup/middle-save.play";
// Waits until the battle is in play, since the Tower rows call straight into TowerBattle().
constexpr const char* Battle =
    "include setup/tower.play\ntower-tickets 5\ntower-battle 2\nuntil tower-state == \"playing\" within 10";

/// One of the stage's walkers that is out on its way, frozen where it stands.
void FreezeAWalker() {
    for (const Ref<InGameLumpet>& walker : InGameTycoon::Current()->ActiveProducts())
        if (walker->CurState() == InGameLumpet::State::Run) {
            // One frozen walker is enough, and the rest of the stage goes on as before.
            walker->SetEnabled(false);
            return;
        }
    // FAIL returns from this function only; the test body still goes on to its second watch.
    FAIL() << "no walker is on its way";
}

INSTANTIATE_TEST_SUITE_P(
    Balances, WatchdogTest,
    testing::Values(UpsetCase{"Gems", NewPlayer, [] { UserData().Cash.Set(-1); }, "the balance of gems is -1"},
                    UpsetCase{"Rice", NewPlayer, [] { MainData().Rice.Set(-3); }, "the balance of rice is -3"},
                    UpsetCase{"EventRice", NewPlayer, [] { UserData().CurEventData->Rice.Set(-1); },
                              "the balance of the event's rice is -1"},
                    UpsetCase{"TowerCoins", NewPlayer, [] { UserData().towerData->towerCoin.Set(-5); },
                              "the balance of tower coins is -5"},
                    UpsetCase{"TicketsBelowNone", NewPlayer, [] { UserData().towerData->ticketCount.Set(-1); },
                              "the tower's ticket count is -1"},
                    UpsetCase{"ManagerCards", Managers,
                              [] { MainData().FindManager(1001)->ManagerCntProperty.Set(-2); },
                              "the main set holds -2 cards of manager 1001"},
                    UpsetCase{"LumpetCards", Managers, [] { MainData().FindLumpet(2)->LumpetCntProperty.Set(-1); },
                              "the main set holds -1 cards of Lumpet 2"}),
    [](const auto& info) { return std::string(info.param.name); });

// These rows allow 25 seconds in place of the usual 5; the report may come at any moment within
// them.
INSTANTIATE_TEST_SUITE_P(
    Input, WatchdogTest,
    testing::Values(UpsetCase{"LockLeftOn", NewPlayer, [] { Screens().LockScreen->SetActive(true); },
                              "shut out by the lock over a screen on its way in", 25},
                    UpsetCase{"CurtainLeftDown", NewPlayer, [] { GameRoot::Instance().Loading->Show(true); },
                              "shut out by the curtain", 25}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Walkers, WatchdogTest,
                         testing::Values(UpsetCase{"FrozenOnItsWay", BusyStage, FreezeAWalker,
                                                   "a walker is stuck in state", 25}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Tower, WatchdogTest,
    testing::Values(UpsetCase{"ClockStandingInPlay", Battle, [] { TowerBattle()->SetTimeScale(0); },
                              "the tower battle is in play and its clock has stood"},
                    // A pause popup taken away without its resume: the battle stands paused with nothing to go on from.
                    UpsetCase{"PausedWithNothingOpen", Battle,
                              [] {
                                  // The popup is looked up only when the callback runs, a second
                                  // after the pause. That second passes while Watch steps the
                                  // game, so it comes out of the 20 allowed.
                                  TowerBattle()->Pause();
                                  GameRoot::Instance().WaitTimeAndCallback(1, [] {
                                      if (const Ref<PopupTowerPause> popup = Screens().GetUI<PopupTowerPause>())
                                          popup->Hide();
                                  });
                              },
                              "the tower battle has stood paused", 20}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
