/*
 * Exercises the event roulette from both ends: the machine on the stage that earns coins, and the
 * wheel popup that spends coins or gems and pays prizes. The two meet in one record that holds the
 * coins, the count of coin spins and the gauge, so the tests set that record directly and then
 * read it back. Each test first enters the event stage, weights the wheels so that the slot drawn
 * is known, and opens the popup through the coin display. Waits are chosen to fall just before or
 * just after a run or a turn ends, because payment happens at that moment.
 */
#include "engine/base/BigInt.h"
#include "engine/base/Format.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Text.h"
#include "engine/widgets/Button.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/events/EventSystem.h"
#include "game/events/roulette/PopupEventRoulette.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/facilities/InGameFacilityRoulette.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/RouletteData.h"
#include "support/GameTest.h"

#include <cmath>

namespace {

using State = PopupEventRoulette::State;

/// An event stage on a main stage's rows, with a roulette whose level 1 runs 5 coins every 2 s and spins for 100
/// coins (10% more after each) or 30 gems. Slot k of the normal wheel pays 10 k gems, of the gold wheel 100 k.
class RouletteTest : public GameTest {
protected:
    static void Replace(std::string_view table, std::string_view csv) {
        Kestovan::Tables::Instance()->set.Replace(table, csv);
    }

    /// Only `normal` of the normal wheel and `gold` of the gold wheel have weight; `slots` is the size of the
    /// normal wheel.
    static void Wheels(int normal, int gold, int slots = 8) {
        std::string rows = "idx,order,reward_type,reward_idx,reward_value,ratio\n";
        for (int order = 1; order <= 8; ++order) {
            // A small `slots` leaves out rows of the normal wheel only; the gold wheel keeps its
            // eight. `normal` must not exceed `slots`, or no row of that wheel has weight.
            // Wheels(1, 1, 1) writes the single normal row "1,1,1,3,10,1".
            if (order <= slots)
                rows += Format("1,{0},1,3,{1},{2}\n", order, order * 10, order == normal ? 1 : 0);
            rows += Format("2,{0},1,3,{1},{2}\n", order, order * 100, order == gold ? 1 : 0);
        }
        Replace("EventGachaRandom", rows);
    }

    // Leaves the event stage playable, with slot 2 of the normal wheel and slot 3 of the gold
    // wheel as the sure draws. A test that needs other slots calls Wheels again before it spins.
    void EnterEvent() {
        Play("stage 2");
        Replace("EventDate", "idx,stage_idx\n7,3");
        // The increment is in thousandths: 1100 multiplies the price by 1.1, so level 1 asks for
        // 100, then 110, then 121 coins.
        Replace("EventGacha", "level,value,upgrade_cost,time,auto_manager_buff_value,gacha_cost,gacha_cost_increment,"
                              "random_idx,gacha_mana_cost,gold_random_idx\n"
                              "1,5,100,2,1000,100,1100,1,30,2\n2,8,200,2,1000,150,1100,1,40,2");
        Wheels(2, 3);
        // The schedule above has no dates, so the event is marked opened and started by hand,
        // before the change of mode that enters its stage.
        GameRoot::Instance().EventSystem->CurOpenedEventIdx.Set(7);
        GameRoot::Instance().EventSystem->CurStartedEventIdx.Set(7);
        GameRoot::Instance().InGameSystem->ChangeInGameMode(GameType::Event);
        Play("until stage-playable");
    }

    /// Opens the wheel by the coin display, with that many coins and gems.
    void OpenWheel(int coins, int gems = 0) {
        Roulette().RouletteCoin.Set(coins);
        UserData().Cash.Set(gems);
        // The display's button takes taps only when the coins cover the next spin, so `coins` must
        // be at least the current price, also for a test that means to spin for gems.
        Play("tap InGameRouletteCoin\n until PopupEventRoulette/runRouletteBtn\n wait 0.5");
    }

    static RouletteData& Roulette() { return *CurMode().EventData->RouletteData; }
    static InGameFacilityRoulette& Machine() { return *InGameTycoon::Current()->curInGameStage->FAcilityRoulette(); }
    // Looks the popup up by name on each call, so it has to be opened before this is used.
    static PopupEventRoulette& Wheel() { return *Find<PopupEventRoulette>("PopupEventRoulette"); }
    static bool Usable(std::string_view button) {
        return Find<Button>(Drive::Target(Format("PopupEventRoulette/{0}", button)))->IsInteractable();
    }
    static int Coins() { return Roulette().RouletteCoin.Get().ToInt(); }

    /// The slot of that wheel whose cell stands straight above the wheel's middle, under the pointer.
    static int SlotUnderThePointer(bool gold) {
        const auto board = Find(gold ? "PopupEventRoulette/goldBoard" : "PopupEventRoulette/normalBoard");
        const Vec2 middle = Canvas::ScreenPosition(*board);
        const std::string list = gold ? "goldRewardsList" : "normalRewardsList";
        for (int slot = 1; slot <= 8; ++slot) {
            const Vec2 cell = Canvas::ScreenPosition(*Find(Drive::Target(Format("{0}[{1}]", list, slot - 1))));
            // The cell straight below the middle has the same x, so the height is compared as
            // well. One unit of slack allows for rounding in the turned positions.
            if (std::abs(cell.x - middle.x) < 1 && cell.y > middle.y)
                return slot;
        }
        // No slot is numbered 0, so a wheel that stops between two cells fails the comparison.
        return 0;
    }
};

TEST_F(RouletteTest, TheMachineRunsOnATapOrByItselfAndPaysEachRunsCoinsAtItsEnd) {
    EnterEvent();
    ASSERT_EQ(Machine().CurState(), InGameFacilityRoulette::State::Idle);
    Machine().ClickRoulette();
    // The two waits stand on either side of the 2 s run: 1.9 s is still short of its end, 2.1 s is
    // past it.
    Play("wait 1.9");
    EXPECT_EQ(Coins(), 0);
    Play("wait 0.2");
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Machine().CurState(), InGameFacilityRoulette::State::Idle);
    Play("wait 3");
    EXPECT_EQ(Coins(), 5) << "by hand, each run waits for its tap";

    // Automated, it starts at once and goes on.
    Machine().SetAuto(true);
    EXPECT_EQ(Machine().CurState(), InGameFacilityRoulette::State::Working);
    // Two runs of 2 s fit into 4.1 s, which adds 10 to the 5 coins already there.
    Play("wait 4.1");
    EXPECT_EQ(Coins(), 15);
}

TEST_F(RouletteTest, TheCoinDisplayShowsTheCoinsAgainstTheNextSpinsPrice) {
    EnterEvent();
    const struct {
        int coins;
        int spins;
        const char* text;
        bool affordable;
    } cases[] = {
        {50, 0, "50/100", false}, {100, 0, "100/100", true}, {100, 1, "100/110", false}, {121, 2, "121/121", true}};
    for (const auto& [coins, spins, text, affordable] : cases) {
        Roulette().RouletteCoin.Set(coins);
        // The count can only be raised here, so the cases have to be listed by rising number of
        // spins.
        while (Roulette().RunCountProperty.Get() < spins)
            Roulette().IncreaseRunCount();
        EXPECT_EQ(Find<Text>("InGameRouletteCoin/text")->GetText(), text);
        EXPECT_EQ(Find<Button>("InGameRouletteCoin/btn")->IsInteractable(), affordable) << text;
        // The second child is the display's mark for too few coins, and shows exactly when the
        // button is off. Having just the price, as in 121/121, counts as enough.
        EXPECT_EQ(Find("InGameRouletteCoin")->Child(1)->IsActiveSelf(), !affordable) << text;
    }
}

TEST_F(RouletteTest, EachSlotStopsUnderThePointerAndIsTheOnePaidWhenTheWheelStops) {
    EnterEvent();
    // From slot 7 on, the normal wheel's last turn takes a second rather than half of one.
    for (const int slot : {1, 4, 6, 7, 8}) {
        Wheels(slot, 1);
        OpenWheel(1000);
        // Slots below 7 stop between 1.45 s and 1.6 s after the tap; slots 7 and 8 have stopped by
        // 2.1 s. The gauge gains 10 a spin, so the five spins of this loop stay well short of a
        // gold one.
        Play("tap PopupEventRoulette/runRouletteBtn\n wait 1.45");
        EXPECT_EQ(Coins(), 1000) << "slot " << slot << ": nothing is paid before the stop";
        Play(slot < 7 ? "wait 0.15" : "wait 0.65");
        EXPECT_EQ(Wheel().CurState(), State::Reward) << slot;
        EXPECT_LT(Coins(), 1000) << slot;
        EXPECT_EQ(SlotUnderThePointer(false), slot);

        const int gems = UserData().Cash.Get();
        Play("tap PopupEventRoulette/rewardGetBtn\n wait 1.5");
        EXPECT_EQ(UserData().Cash.Get(), gems + 10 * slot);
        Play("tap PopupEventRoulette/closeBtn\n gone PopupEventRoulette");
    }
}

TEST_F(RouletteTest, TheCoinPriceRisesWithEachCoinSpinButNotWithAGemSpin) {
    EnterEvent();
    OpenWheel(1000, 100);
    for (const int price : {100, 110}) {
        const int coins = Coins();
        Play("tap PopupEventRoulette/runRouletteBtn\n until PopupEventRoulette/rewardGetBtn\n tap "
             "PopupEventRoulette/rewardGetBtn\n wait 1.5");
        EXPECT_EQ(Coins(), coins - price);
    }
    // 1000 less 100 and 110 leaves 790, and the third coin spin would cost 121.
    EXPECT_EQ(Find<Text>("PopupEventRoulette/rouletteCoinText")->GetText(), "790/121");

    const int gems = UserData().Cash.Get();
    Play("tap PopupEventRoulette/runManaRouletteBtn\n wait 1");
    EXPECT_EQ(UserData().Cash.Get(), gems) << "the gems go when the wheel stops";
    Play("until PopupEventRoulette/rewardGetBtn");
    EXPECT_EQ(UserData().Cash.Get(), gems - 30);
    EXPECT_EQ(Roulette().RunCountProperty.Get(), 2);
    // The gem spin leaves the count of coin spins at 2 but fills the gauge like the others: three
    // spins of 10.
    EXPECT_EQ(Roulette().Mileage.Get(), 30);
}

TEST_F(RouletteTest, AFullGaugeGivesOneGoldSpinThatEmptiesItWhereverItHadGone) {
    EnterEvent();
    Wheels(2, 5);
    // One spin takes the gauge from 95 to 105, past the 100 that brings the gold wheel once the
    // prize is claimed.
    Roulette().Mileage.Set(95);
    OpenWheel(1000);
    Play("tap PopupEventRoulette/runRouletteBtn\n until PopupEventRoulette/rewardGetBtn\n tap "
         "PopupEventRoulette/rewardGetBtn\n until PopupEventRoulette/runGoldRouletteBtn");
    EXPECT_EQ(Wheel().CurState(), State::Gold);
    EXPECT_EQ(Roulette().Mileage.Get(), 105);

    Play("tap PopupEventRoulette/runGoldRouletteBtn\n wait 1.55");
    EXPECT_EQ(Roulette().Mileage.Get(), 105) << "slot 5 of the gold wheel turns for two seconds";
    Play("wait 0.5");
    EXPECT_EQ(Wheel().CurState(), State::GoldReward);
    // The gauge goes to 0 and not to 5: what lies above 100 is not carried over.
    EXPECT_EQ(Roulette().Mileage.Get(), 0);
    EXPECT_EQ(SlotUnderThePointer(true), 5);
    const int gems = UserData().Cash.Get();
    Play("tap PopupEventRoulette/rewardGetBtn\n wait 1.5");
    EXPECT_EQ(UserData().Cash.Get(), gems + 500);
    EXPECT_EQ(Wheel().CurState(), State::Normal);
}

// While a wheel turns, a press of any kind pays nothing, and the coins that the machine makes meanwhile bring no
// button back.
TEST_F(RouletteTest, WhileAWheelTurnsNothingPaysOrClaimsEvenWhenCoinsArrive) {
    EnterEvent();
    Wheels(1, 1, 1);
    OpenWheel(100);
    Play("tap PopupEventRoulette/runRouletteBtn\n wait 0.6");
    Roulette().RouletteCoin.Add(1000);
    EXPECT_FALSE(Usable("runRouletteBtn"));
    // Calls the handler directly, past the disabled button, to show that the handler itself
    // refuses. A second spin would have taken another 110 of the 1100 coins.
    Wheel().OnClickRun();
    Play("until PopupEventRoulette/rewardGetBtn");
    EXPECT_EQ(Coins(), 1000) << "one spin, paid once";

    // The second spin of a wheel of one slot always matches. A claim while it turns takes nothing, and leaves the
    // result that its end reads.
    const int gems = UserData().Cash.Get();
    Play("tap PopupEventRoulette/rewardMatchingBtn\n until StandInAdvert/doneBtn\n tap StandInAdvert/doneBtn\n"
         " gone StandInAdvert\n wait 0.6");
    // Makes sure that the calls below really land during the turn.
    ASSERT_TRUE(Wheel().IsTurning());
    Wheel().OnClickGetReward();
    Wheel().OnClickMatching();
    EXPECT_EQ(UserData().Cash.Get(), gems);
    Play("until PopupEventRoulette/rewardGetBtn\n shot /tmp/evr-match.png\n tap PopupEventRoulette/rewardGetBtn\n wait "
         "1.5");
    // The match triples the 10 gems of slot 1, and they are credited once.
    EXPECT_EQ(UserData().Cash.Get(), gems + 10 * 3);
}

TEST_F(RouletteTest, APutAwayWheelPaysNothingAndTheNextShowingStartsAfresh) {
    EnterEvent();
    Wheels(1, 1, 1);
    OpenWheel(1000);

    // A spin cut short by the close is neither paid nor won.
    Play("tap PopupEventRoulette/runRouletteBtn\n wait 0.8\n tap PopupEventRoulette/closeBtn\n wait 3");
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(Roulette().Mileage.Get(), 0);
    EXPECT_EQ(Roulette().RunCountProperty.Get(), 0);

    // A matched result left unclaimed is lost, and its bonus with it.
    Play("tap InGameRouletteCoin\n until PopupEventRoulette/runRouletteBtn\n wait 0.5\n"
         " tap PopupEventRoulette/runRouletteBtn\n until PopupEventRoulette/rewardMatchingBtn\n"
         " tap PopupEventRoulette/rewardMatchingBtn\n until StandInAdvert/doneBtn\n tap StandInAdvert/doneBtn\n"
         " until PopupEventRoulette/rewardGetBtn\n wait 0.5\n tap PopupEventRoulette/closeBtn\n gone "
         "PopupEventRoulette\n"
         " tap InGameRouletteCoin\n until PopupEventRoulette/runRouletteBtn\n wait 0.5");
    EXPECT_EQ(Wheel().CurState(), State::Normal);
    const int gems = UserData().Cash.Get();
    // The popup is back in its normal state with no result to hand out, so a claim made straight
    // on the handler must add nothing.
    Wheel().OnClickGetReward();
    EXPECT_EQ(UserData().Cash.Get(), gems);
    Play("tap PopupEventRoulette/runRouletteBtn\n until PopupEventRoulette/rewardGetBtn\n"
         " tap PopupEventRoulette/rewardGetBtn\n wait 1.5");
    // A plain 10 gems: the tripling from the abandoned match has not carried over to this spin.
    EXPECT_EQ(UserData().Cash.Get(), gems + 10);

    // A gold spin cut short keeps the gauge full, and the gold button works at the next offer.
    Roulette().Mileage.Set(100);
    Play("tap PopupEventRoulette/runRouletteBtn\n until PopupEventRoulette/rewardGetBtn\n"
         " tap PopupEventRoulette/rewardGetBtn\n until PopupEventRoulette/runGoldRouletteBtn\n"
         " tap PopupEventRoulette/runGoldRouletteBtn\n wait 0.8\n tap PopupEventRoulette/closeBtn\n"
         " gone PopupEventRoulette\n wait 2");
    // The coin spin made 110 of the 100, and the gold spin would have emptied the gauge only at
    // its stop, which never came.
    EXPECT_EQ(Roulette().Mileage.Get(), 110);
    Play("tap InGameRouletteCoin\n until PopupEventRoulette/runRouletteBtn\n wait 0.5");
    // A full gauge does not open the popup on the gold wheel; the offer comes after the next
    // normal prize is claimed.
    EXPECT_EQ(Wheel().CurState(), State::Normal);
    Play("tap PopupEventRoulette/runRouletteBtn\n until PopupEventRoulette/rewardGetBtn\n"
         " tap PopupEventRoulette/rewardGetBtn\n until PopupEventRoulette/runGoldRouletteBtn");
    EXPECT_TRUE(Usable("runGoldRouletteBtn"));
}

} // namespace
