/*
 * Plays the second stage and follows one facility, the bakery, with its first stall, and the lodge
 * that sends lumpets out. Script lines bring the stage to a state, direct calls change buffs,
 * seats or limits, and the session's clock then moves work and walkers on. Tests of work under way
 * go through StartWork, which returns once a lumpet is working at the stall.
 */
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/skills/BuffSystem.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/NavigatorSystem.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/facilities/InGameFacilityStart.h"
#include "game/stage/facilities/InGameSlot.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/records/FacilityData.h"
#include "support/GameTest.h"

namespace {

constexpr int BakeryIdx = 1000;

class FacilityTest : public GameTest {
protected:
    // The values are the buff_idx of the rows in UseTestBuffs, so the two must change together.
    enum BuffRow { HalfMoreValue = 1, TripleValue, FasterHere, FasterEverywhere };

    void SetUp() override { Play("stage 2"); }

    // Values are in thousandths. For the object's value 1500 and 3200 are factors, cut to 1 and 3;
    // for speed 250 and 1000 are added to one, giving 1.25 and 2.
    static void UseTestBuffs() {
        Kestovan::Tables::Instance()->set.Replace("Buff",
                                                  "buff_idx,buff_type,target_type,target_idx,buff_value\n"
                                                  "1,1,1,1000,1500\n2,1,1,1000,3200\n3,5,1,1000,250\n4,5,3,-1,1000");
    }

    static BuffSystem& Buffs() { return *GameRoot::Instance().BuffSystem; }
    // Looked up afresh on each call, as a test may unload the stage and load another; a reference
    // kept from before would then point at the old one.
    static InGameStage& Stage() { return *InGameTycoon::Current()->curInGameStage; }
    static InGameFacility& Bakery() { return *Stage().GetFacility(0); }
    static InGameSlot& Stall() { return *Bakery().GetSlot(0); }

    void StartWork() {
        Play("send 1");
        ASSERT_TRUE(session.WaitUntil([] { return Stall().State == InGameSlot::SlotState::Working; }, 20));
    }
};

TEST_F(FacilityTest, BuffsMultiplyTheValueByWholeNumbersAndShortenWorkUnderWay) {
    UseTestBuffs();
    const BigInt value = Bakery().ObjectValue;
    Buffs().AddBuff(HalfMoreValue, 0, 1, BakeryIdx);
    EXPECT_EQ(Bakery().ObjectValue, value);
    // Taken off so that the factor of 3 below comes from the next buff alone.
    Buffs().RemoveBuff(HalfMoreValue, BakeryIdx);
    Buffs().AddBuff(TripleValue, 0, 1, BakeryIdx);
    EXPECT_EQ(Bakery().ObjectValue, value * 3);

    const float seconds = Bakery().GetTotalProductTime();
    StartWork();
    // Takes the lumpet's own speed out of the sum, which leaves the facility's time to compare
    // with.
    Stall().LumpetSlotSpeed(0);
    Buffs().AddBuff(FasterEverywhere, 0);
    EXPECT_FLOAT_EQ(Stall().WorkingDuration(), seconds / 2);
    Buffs().AddBuff(FasterHere, 0, 1, BakeryIdx);
    // The two speed buffs multiply, 2 x 1.25 = 2.5, rather than add up to 2.25.
    EXPECT_FLOAT_EQ(Bakery().GetTotalProductTime(), seconds / 2 / 1.25f);
    // With a lumpet this fast the work stops getting shorter at one second.
    Stall().LumpetSlotSpeed(0.9f);
    EXPECT_EQ(Stall().WorkingDuration(), 1);
}

TEST_F(FacilityTest, TapsFillTheGaugeFirstAndOnlyThenSkipWork) {
    const auto tap = [](int times) {
        for (int done = 0; done < times; ++done)
            Bakery().OnClickFacility({});
    };
    // Both figures are percentages per tap: a ratio of 20 would mean 5 taps. The division drops
    // any remainder, so the counts are exact for ratios that divide 100.
    const int tapsToFill = 100 / DefineValue("touch_automation_ratio");
    const int tapsToFinish = 100 / DefineValue("touch_facility_speed_ratio");

    StartWork();
    tap(tapsToFill - 1);
    EXPECT_FALSE(Bakery().Auto());
    tap(1);
    EXPECT_TRUE(Bakery().Auto());
    // Stops two taps short because the work also moves on with the clock, which could make the
    // last tap needless. Had the taps for the gauge counted as well, the work would be over by
    // now.
    tap(tapsToFinish - 2);
    session.Step();
    EXPECT_EQ(Stall().State, InGameSlot::SlotState::Working);
    tap(2);
    session.Step();
    // Idle and not WaitTouch, since the facility is automatic by now and collects its own work.
    EXPECT_EQ(Stall().State, InGameSlot::SlotState::Idle);
}

TEST_F(FacilityTest, ALumpetWorksOnUntilItsFinishedWorkIsCollected) {
    StartWork();
    const Ref<InGameLumpet> worker = InGameTycoon::Current()->GetActiveProduct(0);
    ASSERT_TRUE(session.WaitUntil([] { return Stall().State == InGameSlot::SlotState::WaitTouch; }, 20));
    // Time passes with the work finished but not collected, to show that the animation goes on.
    session.Wait(1);
    EXPECT_EQ(worker->CurAniName(), "Lumpeting");
    // Called on a stall that waits for a touch, this collects the work and lets the lumpet go.
    Stall().StartWorking();
    EXPECT_EQ(worker->CurAniName(), "Run");
}

TEST_F(FacilityTest, OnlyTheLargestSetOfItsOwnManagersCounts) {
    const auto row = Kestovan::Tables::GetTable<Kestovan::FacilityBasic>()->GetData(BakeryIdx);
    // First the buff for two managers of the set, then the one for three.
    const auto sets = [row] {
        return std::pair(Buffs().HasBuff(row->synergy_buff_idx_2count, BakeryIdx),
                         Buffs().HasBuff(row->synergy_buff_idx_3count, BakeryIdx));
    };
    Play("seat 1000 1001\n seat 1000 1002\n seat 1000 1003");
    EXPECT_EQ(sets(), std::pair(false, true));
    Bakery().Record()->UnEquipManager(2);
    // Manager 1004 fills the third seat but does not belong to the set, so 1001 and 1002 make two.
    // Without 1001 one is left, and neither buff holds.
    Play("seat 1000 1004");
    EXPECT_EQ(sets(), std::pair(true, false));
    Bakery().Record()->UnEquipManager(0);
    EXPECT_EQ(sets(), std::pair(false, false));
}

TEST_F(FacilityTest, AFullLodgeWaitsAWholeCycleOnceThereIsRoom) {
    Play("automate 100\n until walkers == 4 within 20\n wait 5\n expect walkers == 4");
    const InGameFacilityStart& lodge = *Stage().facilityStart;
    EXPECT_EQ(lodge.CurState(), InGameFacilityStart::State::Wait);

    // Makes room for a fifth walker. The cycle is counted from here: the five seconds spent full
    // earn nothing, so there are still four just before its end and five just after.
    Play("level 100 2");
    session.Wait(lodge.GetTotalProductTime() - 0.1);
    Play("expect walkers == 4\n wait 0.2\n expect walkers == 5");
}

TEST_F(FacilityTest, AFullLodgeIsNeverOnTheNavigator) {
    const NavigatorSystem& navigator = *GameRoot::Instance().NavigatorSystem;
    ASSERT_EQ(Stage().facilityStart->CurState(), InGameFacilityStart::State::Idle);
    // Shows that the lodge is on the navigator while it has room, without which its absence below
    // would prove nothing.
    ASSERT_EQ(navigator.GetFirstElement()->facilityIdx, Stage().facilityStart->FacilityIndex);

    // Filled by the tap that it asked for.
    InGameTycoon::Current()->MaxLumpetCnt.Set(1);
    Play("tap InGameFacilityStart/SlotCollider");
    EXPECT_EQ(Stage().facilityStart->CurState(), InGameFacilityStart::State::Wait);
    EXPECT_FALSE(navigator.GetFirstElement()) << "a full lodge takes no tap";

    // Full from the moment that it is built, before its arrow has come.
    InGameTycoon::Current()->UnLoad();
    // Leaving for the outer game and coming back builds a new stage, whose lodge has not been on
    // the navigator yet.
    GameRoot::Instance().ChangeGameType(GameType::OutGame);
    session.Wait(0.5);
    GameRoot::Instance().InGameSystem->ChangeInGameMode(GameType::Main);
    // Polled while the stage loads. Current() is null at first; as soon as there is a stage its
    // limit is set to 0, which makes the lodge full with nobody out.
    const auto fullWhileLoading = [] {
        const auto stage = InGameTycoon::Current();
        if (stage)
            stage->MaxLumpetCnt.Set(0);
        return stage && stage->IsReady();
    };
    ASSERT_TRUE(session.WaitUntil(fullWhileLoading, 5));
    // Gives the arrow time to come, so that an empty navigator is not just an early look.
    session.Wait(1);
    EXPECT_EQ(Stage().facilityStart->CurState(), InGameFacilityStart::State::Wait);
    EXPECT_FALSE(navigator.GetFirstElement());
}

TEST_F(FacilityTest, ACarrierTakesTheFrontOfTheLineButNobodyWhoIsPaused) {
    Play("level 100 4\n send 7\n until pacing == 4 within 20");
    const auto& walkers = InGameTycoon::Current()->ActiveProducts();
    // Of the seven sent, 3 to 6 are the ones pacing. Pausing 3, the first in line, must make the
    // carrier pass it over.
    walkers[3]->Pause(false);
    // Walkers 4 and 5 may come in either order, so they are compared as a set. They are not handed
    // out twice: the second call also asks for two but gets just 6.
    EXPECT_TRUE(std::ranges::is_permutation(Bakery().GetRandomWaitLumpet(2), std::vector{walkers[4], walkers[5]}));
    EXPECT_EQ(Bakery().GetRandomWaitLumpet(2), std::vector{walkers[6]});
}

} // namespace
