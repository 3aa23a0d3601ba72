/*
 * Runs walkers through a stage and checks that they are saved, restored, paused, paid and retired
 * without one getting stuck or money changing unnoticed. Each test steers the game with Play
 * scripts and session waits, then reads the current InGameTycoon or CurMode() for the outcome.
 * Money is followed through the walkers' OnEarnMoney handlers, whose sum in earned is compared
 * with what is carried, stored and collected. Walker(index) looks into the live list at each call,
 * so an index may mean another walker once one has left.
 */
#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/facilities/InGameSlot.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/InGameLumpetData.h"
#include "support/GameTest.h"

#include <algorithm>

namespace {

using State = InGameLumpet::State;

class WalkerTest : public GameTest {
protected:
    static InGameTycoon& Tycoon() { return *InGameTycoon::Current(); }
    static Ref<InGameLumpet> Walker(int index = 0) { return Tycoon().GetActiveProduct(index); }

    // Counts a payment once wherever it is: collected, stored or still carried as a walker's
    // Value. Moving it from one to the next leaves the sum alone, which is why the sum can be
    // compared with earned at any moment.
    static BigInt AllMoney() {
        BigInt sum = CurMode().Money.Get() + CurMode().StoreMoney.Get();
        for (const Ref<InGameLumpet>& unit : Tycoon().ActiveProducts())
            sum += unit->Value;
        return sum;
    }

    /// Notes what the walkers now on the stage are paid from here on.
    void CountEarnings() {
        // A handler already set stays, so a repeated call hooks just the walkers that came since.
        // What a walker was paid before its hook is not counted.
        for (const Ref<InGameLumpet>& unit : Tycoon().ActiveProducts())
            if (!unit->OnEarnMoney)
                unit->OnEarnMoney = [this](const BigInt& amount) {
                    earned += amount;
                    ++payments;
                };
    }

    void WaitFor(State state, int index = 0) {
        // On a time-out ASSERT_TRUE returns from this helper only: the test has failed, yet the
        // lines after the call still run.
        ASSERT_TRUE(session.WaitUntil([=] { return Walker(index)->CurState() == state; }, 30));
    }

    /// Leaves for the island, and enters the stage again with these walkers saved.
    void ReenterWith(std::vector<InGameLumpetData> snapshots) {
        Tycoon().UnLoad();
        GameRoot::Instance().ChangeGameType(GameType::OutGame);
        session.Wait(0.5);
        // The list goes in once the old stage is gone and before the new one is entered, since
        // entering is what brings the walkers back. Loading may still be going on when the
        // function returns, so callers wait for it themselves.
        CurMode().InGameLumpetDatas = std::move(snapshots);
        GameRoot::Instance().InGameSystem->ChangeInGameMode(GameType::Main);
    }

    BigInt earned;
    int payments = 0;
};

TEST_F(WalkerTest, EverySnapshotComesBackAndDeliversItsMoney) {
    Play("stage 2");
    constexpr int Carried = 7;
    std::vector<InGameLumpetData> snapshots;
    // In every state: on the open floor, on one that is not built, and past the last.
    for (const int order : {0, 1, 5})
        for (int state = 0; state <= static_cast<int>(State::GotoWait); ++state)
            snapshots.push_back({state, 1, order, 120, 0.1f, Carried});
    // A kind that has left the table comes back as a basic Lumpet.
    snapshots.push_back({static_cast<int>(State::Run), 424242, 0, 120, 0.1f, Carried});
    ReenterWith(snapshots);

    Play("until stage-playable\n automate 1000");
    EXPECT_EQ(Tycoon().CurLumpetCnt.Get(), Count(snapshots));
    CountEarnings();
    Play("until walkers == 0 within 120");
    // The 7 that each walker brought along was its Value before the handlers were hooked, so
    // earned lacks it and it is added here.
    EXPECT_EQ(CurMode().StoreMoney.Get(), earned + Count(snapshots) * Carried);
}

TEST_F(WalkerTest, ASaveDuringLoadingKeepsTheWalkersAndALaterOneFollowsTheStage) {
    Play("stage 2");
    ReenterWith({{static_cast<int>(State::EndRun), 1, 1, 20, 0.1f, 500}});
    ASSERT_TRUE(session.WaitUntil([] { return static_cast<bool>(InGameTycoon::Current()); }, 5));
    // Each frame of the loading saves, the last one too, which comes after the pool has filled.
    int loadingFrames = 0;
    for (; !Tycoon().IsReady(); ++loadingFrames) {
        Play("save");
        session.Step();
    }
    // With no loading frame seen, no save would have fallen into the loading and the checks below
    // would prove nothing.
    ASSERT_GT(loadingFrames, 0);
    Play("kill\n stage 2\n until walkers == 0 within 20\n expect stored-money == 500");
    // The 500 must arrive once: a walker saved again after its delivery would show up here as a
    // walker on the stage.
    Play("relaunch\n stage 2\n expect walkers == 0\n expect stored-money == 500");
}

TEST_F(WalkerTest, TheLodgeSendsNobodyOntoAStageThatIsStillBeingBuilt) {
    Play("stage 2");
    ReenterWith({{static_cast<int>(State::Run), 1, 0, 20, 0.1f, 0}});
    // The lodge is asked on every frame of the loading; a walker sent before the exit has come would have no way out.
    const auto askWhileLoading = [] {
        if (!InGameTycoon::Current())
            return false;
        if (Tycoon().IsReady())
            return true;
        Tycoon().CreateProduct(1);
        return false;
    };
    ASSERT_TRUE(session.WaitUntil(askWhileLoading, 5));
    // The restored walker alone; a request granted during the loading would make this 2 or more.
    EXPECT_EQ(Count(Tycoon().ActiveProducts()), 1);
    EXPECT_EQ(Tycoon().CurLumpetCnt.Get(), 1);
}

TEST_F(WalkerTest, AFloorBuiltBehindALeavingWalkerDoesNotCallItBack) {
    for (const bool relaunches : {false, true}) {
        Play(relaunches ? "stage 3" : "stage 2");
        Play("automate 1000\n send 1");
        ASSERT_TRUE(session.WaitUntil([] { return Walker()->FacilityOrder == 1; }, 30));
        const BigInt carried = Walker()->Value;
        Play("floors 3");
        if (relaunches)
            Play("relaunch\n stage 3");
        Play("until walkers == 0 within 15");
        // A walker called back to a new floor would be paid again and bring more than it carried.
        // The second pass asks the same of a walker that went through a relaunch.
        EXPECT_EQ(CurMode().StoreMoney.Get(), carried);
    }
}

TEST_F(WalkerTest, APauseNeverParksAWalker) {
    Play("stage 2\n automate 1000\n send 1");
    Walker()->Pause(false);
    Walker()->Pause(false);
    // One Resume undoes both pauses, so they do not nest.
    Walker()->Resume();
    EXPECT_EQ(Walker()->CurState(), State::Run);

    WaitFor(State::Wait);
    // This pause does not stop the service: the walker must still get from Wait to OutSlot before
    // it is resumed.
    Walker()->Pause(false);
    WaitFor(State::OutSlot);
    Walker()->Resume();
    Play("until walkers == 0 within 20");
}

TEST_F(WalkerTest, ALineOfPausedWalkersMovesAgainWhenTheyResume) {
    Play("stage 2\n send 4");
    WaitFor(State::WaitFacility, 3);
    // Held by Ref, as the walker at index 3 is at index 0 once the three others have left.
    const Ref<InGameLumpet> last = Walker(3);
    last->Pause(false);
    Play("automate 1000\n until walkers == 1 within 40");
    last->Resume();
    Play("until walkers == 0 within 30");
}

TEST_F(WalkerTest, NothingOfOneLifeReachesTheNext) {
    Play("stage 2\n send 1");
    const Ref<InGameLumpet> unit = Walker();
    WaitFor(State::Wait);
    const Owner firstLife = unit->ThisLife();
    unit->OnEarnMoney = [](const BigInt&) { ADD_FAILURE() << "a handler outlived its Lumpet"; };
    unit->Pause(true);
    unit->TutoKill();
    // The object itself lives on through unit; what has ended is this one life of it.
    EXPECT_FALSE(firstLife.IsAlive());

    // The pool hands out its oldest first.
    const auto sendOne = [] {
        Tycoon().CreateProduct(1);
        return Walker();
    };
    while (sendOne() != unit)
        Walker()->TutoKill();
    EXPECT_EQ(unit->GetNode().Scale(), (Vec2{1, 1}));
    // Being paid would set off a handler left from the first life, and a leftover pause would keep
    // the walker on the stage, so this run needs both to be cleared.
    Play("automate 1000\n until walkers == 0 within 30\n expect stored-money > 0");
}

TEST_F(WalkerTest, AWalkerFacesRightOutOfASlotAndLeftWhileItStands) {
    const auto facing = [] { return Walker()->GetImgTrns()->Scale().x; };
    // The exit turns with the floors, and the way along it with the exit.
    for (const int stage : {2, 3}) {
        SCOPED_TRACE(stage);
        Play(fmt::format("stage {}\n floors {}\n automate\n send 1", stage, stage - 1));
        WaitFor(State::OutSlot);
        WaitFor(State::EndRun);
        EXPECT_EQ(facing(), 1);
        ASSERT_TRUE(session.WaitUntil([] { return Walker()->CurAniName() == "Money"; }, 30));
        session.Step();
        EXPECT_EQ(facing(), -1);
    }
}

TEST_F(WalkerTest, WalkersSpreadOverTheSlotsAndComeBackFromThoseThatClose) {
    Play("stage 2\n level 100 4\n slots 1000 3\n send 7\n until queueing == 4 within 20\n expect working == 3");
    const Ref<InGameFacility> bakery = Tycoon().curInGameStage->GetFacility(0);
    for (int slot = 0; slot < bakery->SlotCnt(); ++slot)
        EXPECT_TRUE(bakery->GetSlot(slot)->Serves(Walker(slot)));

    Play("slots 1000 1\n until pacing == 4 within 10\n expect carried == 0");
    CountEarnings();
    Play("automate 1000\n until walkers == 0 within 60");
    // Seven walkers, seven payments: one turned out of a closing slot is paid when it is served
    // later, neither twice nor not at all.
    EXPECT_EQ(payments, 7);
    EXPECT_EQ(CurMode().StoreMoney.Get(), earned);
}

TEST_F(WalkerTest, OverALongRunNobodySticksAndNoMoneyIsLostOrMadeUp) {
    Play("stage 8\n level 100 12");
    const auto booksDiffer = [this] {
        // Hooking at each poll catches the walkers made since the last one, and those restored
        // after a restart.
        CountEarnings();
        return AllMoney() != earned;
    };

    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        // Owners rather than Refs, because the pool hands the same objects out again as new
        // walkers.
        std::vector<Owner> returned;
        for (const Ref<InGameLumpet>& unit : Tycoon().ActiveProducts())
            returned.push_back(unit->ThisLife());
        Play(fmt::format("floors {}\n slots 1001 {}\n automate", round, round % 3 + 1));
        // True would mean that the books differed, so running into the time limit is the good
        // outcome. The limit grows from 61.7 to 68.5 over the rounds.
        ASSERT_FALSE(session.WaitUntil(booksDiffer, 60 + 1.7 * round));
        const auto areHome = [&] { return std::ranges::none_of(returned, &Owner::IsAlive); };
        EXPECT_TRUE(session.WaitUntil([&] { return booksDiffer() || areHome(); }, 300));
        // The wait above ends for either of two reasons; this tells them apart.
        ASSERT_FALSE(booksDiffer());

        Play(round % 2 ? "relaunch" : "save\n kill");
        Play("stage 8");
        ASSERT_FALSE(booksDiffer());
    }
    // Without income both sides would stay at 0 and agree all along.
    EXPECT_GT(CurMode().Money.Get(), 0);
}

} // namespace
