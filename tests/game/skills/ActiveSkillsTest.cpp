/*
 * These tests play each active skill on a small stage and measure what it leaves behind: money,
 * speed, buffs, effects and walkers. `Own` makes a skill certain to fire and hands out its table
 * row for changes, `Send` puts a walker on the stage, and `Takings` waits for all of them to leave
 * and returns what they brought. The sum is then compared with multiples of `Wage`, the pay for
 * one piece of work. `Takings` empties the vault, so every call starts a new count, but it can end
 * only if the floor serves by itself or nobody is left waiting.
 */
#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/island/OutGameSystem.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/skills/BuffSystem.h"
#include "game/skills/ILumpet.h"
#include "game/skills/active/SkillEffects.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageValues.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/stage/facilities/InGameSlot.h"
#include "game/stage/screens/InGameFacilityUI.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/LumpetTables.h"
#include "game/userdata/UserDataSystem.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

using Kestovan::Tables;
using State = InGameLumpet::State;
using Walker = Ref<InGameLumpet>;

// The values are row indexes of the `LumpetBasic` table. Those without a number follow on from the
// one before, so Gulp is 9 and Pep is 18; inserting a name in between would shift the rest.
enum Kind { Pip = 1, Echo = 8, Gulp, Lucky = 11, Goldie, Wisp, Zip, Stella, Haggle, Bloom, Pep };

/// One automated floor. The lodge and the vault wait for taps that never come, so only the test sends walkers, and
/// what they bring stays in the vault.
class ActiveSkillsTest : public GameTest {
protected:
    void SetUp() override {
        Play("stage 3\n floors 1");
        Automate();
    }

    static InGameTycoon& Stage() { return *InGameTycoon::Current(); }
    static InGameFacility& Floor() { return *Stage().curInGameStage->GetFacility(0); }
    // Exactly 1 when no buff acts on the floor, which the tests use to tell that a buff is over.
    static float ValueFactor() { return GameRoot::Instance().BuffSystem->GetValueByFacilityIdx(Floor().FacilityIndex); }
    static void Automate() {
        // The walker limit is raised so that a whole crowd fits on the stage. Changing the number
        // of floors calls for this setup again.
        Floor().SetAuto(true);
        Stage().MaxLumpetCnt.Set(20);
    }

    /// Owns that Lumpet, and makes its skill fire every time.
    Kestovan::LumpetSkillData& Own(Kind kind) {
        // Calling it again for the same Lumpet sets the chance back to certain, even after a test
        // has lowered it.
        Play(fmt::format("lumpet {0}\n skill-chance {0} 1000", static_cast<int>(kind)));
        const int skill = Tables::GetTable<Kestovan::LumpetBasic>()->GetData(kind)->lumpet_skill;
        return const_cast<Kestovan::LumpetSkillData&>(*Tables::GetTable<Kestovan::LumpetSkill>()->GetData(skill));
    }

    Walker Send(Kind kind) {
        // The wait keeps walkers apart and lets the new one enter the list, whose last element is
        // then the one just sent.
        Stage().CreateProduct(kind);
        session.Wait(0.25);
        return Stage().ActiveProducts().back();
    }
    /// Sends it ahead of enough others to fill the slot's queue and form a wait line.
    Walker SendWithCrowd(Kind kind) {
        // The first walker counts towards `CrowdSize`: one is sent here, and seven Pips follow
        // without a pause.
        const Walker first = Send(kind);
        for (int i = 1; i < CrowdSize; ++i)
            Stage().CreateProduct(Pip);
        return first;
    }
    static constexpr int CrowdSize = 8;

    void Until(const std::function<bool()>& holds) {
        // Throws instead of using an assertion, which would leave only this helper and let the
        // test go on with a state that never came about.
        if (!session.WaitUntil(holds, 120))
            throw std::runtime_error("it never happened");
    }
    void UntilCasting(const Walker& unit) {
        Until([&] { return unit->CurAniName() == "Skill"; });
    }
    /// Waits for everyone to leave, and empties the vault.
    BigInt Takings() {
        // If somebody gets stuck, the wait runs out and the test fails here, so each use also
        // checks that all the walkers leave.
        Until([] { return Stage().ActiveProducts().empty(); });
        BigInt stored = CurMode().StoreMoney.Get();
        CurMode().StoreMoney.Set(0);
        return stored;
    }
    /// What one piece of work pays as things stand.
    static BigInt Wage(float extraBonus = 0) {
        // Buffs on the floor are not included; a test that expects this sum also says that no buff
        // had a share in it.
        const float bonus = Kestovan::LumpetBasicExtention::ValueAdditive().Get() + extraBonus;
        return Floor().ObjectValue + Floor().ObjectValue * Saturate(bonus * 100) / 100;
    }
    template <class T>
    static bool Shows() {
        // An effect that is still in the tree but switched off does not count as shown.
        const auto all = GameRoot::Instance().GetNode().GetComponentsInChildren<T>();
        return std::ranges::any_of(all, [](const Ref<T>& effect) { return effect->IsActive(); });
    }
};

TEST_F(ActiveSkillsTest, NoSkillFiresWithoutAChanceOrForALumpetThatIsNotOwned) {
    Own(Echo).probability = 0;
    Send(Echo);
    EXPECT_EQ(Takings(), Wage());

    Own(Echo);
    // The chance is certain again, but the Lumpet's record is gone, so this time it is ownership
    // that holds the skill back.
    CurMode().LumpetData.Remove(CurMode().FindLumpet(Echo));
    Send(Echo);
    EXPECT_EQ(Takings(), Wage());
}

TEST_F(ActiveSkillsTest, ATwinEarnsAsMuchAgain) {
    Own(Echo);
    const Walker echo = Send(Echo);
    Until([&] { return echo->SubRoot->ChildCount() == 1; });
    // It walks in its Lumpet's steps, a little behind.
    const Ref<Node> twin = echo->SubRoot->Child(0);
    // The wait also ends if the twin vanishes, so that the next check fails cleanly and no dead
    // reference is read.
    Until([&] { return !twin || twin->Position() != echo->Position(); });
    EXPECT_TRUE(twin);
    EXPECT_EQ(Takings(), Wage() * 2);
    EXPECT_FALSE(Shows<IconTextEffect>());
}

TEST_F(ActiveSkillsTest, TheDieMultipliesTheTakingsByTheNumberShown) {
    Own(Lucky);
    for (int trip = 0; trip < 3; ++trip) {
        Send(Lucky);
        Until(Shows<IconTextEffect>);
        // The last character is the number rolled: a text that ends in 4 stands for four wages.
        // Three trips make it likely that different numbers come up.
        const std::string shown = Find<Text>("IconTextEffect/text")->GetText();
        EXPECT_EQ(Takings(), Wage() * (shown.back() - '0')) << shown;
    }
}

TEST_F(ActiveSkillsTest, TheDieAndItsSumKeepClearOfTheExitsPanel) {
    Own(Lucky);
    Send(Lucky);
    const Rect panel = Stage().curInGameStage->FacilityEnd()->GetFacilityUI()->GetNode().WorldRect();
    const auto isClear = [&](const Rect& shown) { return panel.Intersection(shown).IsEmpty(); };

    Until(Shows<DiceEffect>);
    session.Wait(1);
    const Ref<SpriteRenderer> die = Find<SpriteRenderer>("DiceEffect/spinning");
    // The sprite's bounds are in its own space and have to be brought into the world's before they
    // can be compared with the panel.
    EXPECT_TRUE(isClear(die->GetNode().LocalToWorld().Apply(die->LocalBounds())));
    Until(Shows<IconTextEffect>);
    session.Wait(0.5);
    EXPECT_TRUE(isClear(Find("IconTextEffect/line")->WorldRect()));
}

TEST_F(ActiveSkillsTest, TheWordsOfASkillAtTheExitKeepClearOfItsPanel) {
    Own(Lucky);
    // The exit is mirrored on the second floor.
    for (const int floors : {1, 2}) {
        SCOPED_TRACE(fmt::format("{} floors", floors));
        Play(fmt::format("floors {}", floors));
        Automate();
        // `Automate` has seen to the lowest floor, so the loop begins with the second.
        for (int order = 1; order < floors; ++order)
            Stage().curInGameStage->GetFacility(order)->SetAuto(true);
        const Walker lucky = Send(Lucky);
        const Rect panel = Stage().curInGameStage->FacilityEnd()->GetFacilityUI()->GetNode().WorldRect();
        const Ref<Node> plate = lucky->GetNode().Find("bubble/balloon/plate");
        int framesSpoken = 0;
        int framesOverPanel = 0;
        // The condition runs again and again while the walker is under way, so it serves to sample
        // the bubble until the stage is empty.
        Until([&] {
            if (plate->IsActive() && !plate->WorldRect().IsEmpty()) {
                ++framesSpoken;
                framesOverPanel += panel.Intersection(plate->WorldRect()).IsEmpty() ? 0 : 1;
            }
            return Stage().ActiveProducts().empty();
        });
        // Without this the test would also pass if the bubble never appeared.
        EXPECT_GT(framesSpoken, 0);
        EXPECT_EQ(framesOverPanel, 0);
    }
}

TEST_F(ActiveSkillsTest, FoundMoneyGoesStraightToThePurse) {
    // The skill is set to 600 seconds' worth, and the same number is used below to work out the
    // offline income it must equal.
    const int seconds = Own(Goldie).args[0] = 600;
    const BigInt before = CurMode().Money.Get();
    Send(Goldie);
    EXPECT_EQ(Takings(), Wage());
    // A gain above zero is asked for first, or the next check could pass with nothing found and
    // nothing owed.
    EXPECT_GT(CurMode().Money.Get(), before);
    EXPECT_EQ(CurMode().Money.Get() - before, ProjectUtility::GetOfflineValue(seconds));
}

TEST_F(ActiveSkillsTest, TheUnseenEarnWhileTheSlotIsBlocked) {
    Own(Wisp);
    // Without automation Pip stays in the slot waiting for a tap. The stage going down to one
    // walker therefore means that Wisp has left past him.
    Floor().SetAuto(false);
    const Walker blocker = Send(Pip);
    const Walker wisp = Send(Wisp);
    Until([] { return Stage().ActiveProducts().size() == 1; });
    EXPECT_TRUE(Floor().GetSlot(0)->Serves(blocker));
    EXPECT_EQ(CurMode().StoreMoney.Get(), Wage());
    EXPECT_FALSE(Shows<LumpetSkillEffect04>());
}

TEST_F(ActiveSkillsTest, UnseenWorkPaysAsASlotDoesWhenTheBonusIsBelowNothing) {
    Own(Wisp);
    const_cast<Kestovan::LumpetBasicData&>(*Tables::GetTable<Kestovan::LumpetBasic>()->GetData(Wisp)).value_additive =
        -500;
    // Changing the row is not enough: the summed bonus has to be worked out again before it falls
    // below zero.
    Kestovan::LumpetBasicExtention::CalculateLumpetStat();
    ASSERT_LT(Kestovan::LumpetBasicExtention::ValueAdditive().Get(), 0);

    Floor().SetAuto(false);
    Send(Pip);
    Send(Wisp);
    Until([] { return Stage().ActiveProducts().size() == 1; });
    // A negative bonus counts as none, so the full base value is paid and nothing is taken off.
    EXPECT_EQ(CurMode().StoreMoney.Get(), Floor().ObjectValue);
}

TEST_F(ActiveSkillsTest, SpeedLastsFromTheWordsToTheExit) {
    Own(Zip).args = {200, 300};
    const Walker zip = Send(Zip);
    const ILumpet& host = *zip->Lumpet();
    const float move = host.MoveSpeed();
    const float slot = host.SlotSpeed();
    UntilCasting(zip);
    // The speed has to set in between 1.4 and 1.6 seconds after the cast begins. The arguments 200
    // and 300 then show as 0.02 on the walk and 0.3 in the slot.
    session.Wait(1.4);
    EXPECT_EQ(host.MoveSpeed(), move);
    session.Wait(0.2);
    EXPECT_FLOAT_EQ(host.MoveSpeed(), move + 0.02f);
    EXPECT_FLOAT_EQ(host.SlotSpeed(), slot + 0.3f);
    // Money in the vault means that the walker has reached the exit, where its speed must already
    // be back to normal.
    Until([] { return CurMode().StoreMoney.Get() > 0; });
    EXPECT_EQ(host.MoveSpeed(), move);
    EXPECT_FALSE(Shows<LumpetSkillEffectSpeed>());
}

TEST_F(ActiveSkillsTest, AnInfluencersBuffsAndMarkOutlastHerAndEndTogether) {
    Own(Stella).duration = 40;
    const float time = Floor().GetTotalProductTime();
    Send(Stella);
    // She has left the stage after this line, so the buffs and the mark seen next have outlasted
    // her.
    Takings();
    EXPECT_GT(ValueFactor(), 1);
    EXPECT_LT(Floor().GetTotalProductTime(), time);
    EXPECT_TRUE(Shows<FacilityInfluencerEffect>());
    Until([] { return ValueFactor() == 1; });
    // The mark may go one frame after the buff, but no later.
    session.Step();
    EXPECT_FALSE(Shows<FacilityInfluencerEffect>());
}

TEST_F(ActiveSkillsTest, ASellerFreesTheSlotAndIsPaidOnceWhenTheSaleEnds) {
    Own(Haggle);
    const Walker haggle = Send(Haggle);
    Until(Shows<LumpetSkillEffectSaleFacility>);
    EXPECT_GT(ValueFactor(), 1);
    EXPECT_FALSE(Floor().GetSlot(0)->IsWorking());
    EXPECT_EQ(haggle->Position(), Floor().SkillTrans->Position());
    // She stays in the waiting state during the sale. When she leaves it the buff must be over, so
    // that her own work is paid at the plain rate.
    Until([&] { return haggle->CurState() != State::Wait; });
    EXPECT_EQ(ValueFactor(), 1);
    EXPECT_EQ(Takings(), Wage());
}

TEST_F(ActiveSkillsTest, TheRichVisitorsInstantSlotDoesNotPayASellerTwice) {
    Own(Haggle);
    // The slot now finishes its work at once, which gives it a chance to pay her before the sale
    // does.
    Floor().GetSlot(0)->SetOzrik(true);
    Send(Haggle);
    Until(Shows<LumpetSkillEffectSaleFacility>);
    EXPECT_EQ(Takings(), Wage());
}

TEST_F(ActiveSkillsTest, ASellerDoesNotWaitForASaleThatIsMissingOverOrEndless) {
    Kestovan::LumpetSkillData& row = Own(Haggle);
    const int buff = row.args[0];
    // Index -1 is a buff that does not exist. The second case takes a real one away as soon as the
    // cast begins, and the third has no duration and so would never end. In all three she has to
    // walk out of the slot soon after her cast.
    for (const auto& [buffIdx, seconds] : {std::pair{-1, 30}, {buff, 30}, {buff, 0}}) {
        SCOPED_TRACE(fmt::format("buff {} for {} s", buffIdx, seconds));
        row.args = {buffIdx};
        row.duration = seconds;
        const Walker haggle = Send(Haggle);
        UntilCasting(haggle);
        if (seconds > 0)
            GameRoot::Instance().BuffSystem->RemoveBuff(buffIdx, Floor().FacilityIndex);
        session.Wait(2.6);
        EXPECT_EQ(haggle->CurState(), State::OutSlot);
        EXPECT_EQ(Takings(), Wage());
    }
}

TEST_F(ActiveSkillsTest, AreaSkillsReachOnlyThoseNearAndLastToTheExit) {
    Own(Bloom).args = {500, 10000, 0};
    Own(Pep).args = {100, 200, 1};
    const Walker bloom = Send(Bloom);
    // Her cast is over before his.
    session.Wait(2);
    const Walker pep = Send(Pep);
    // Both paces are read before a skill has taken effect, to have something to measure the change
    // against.
    const float bloomsPace = bloom->Lumpet()->MoveSpeed();
    const float pepsPace = pep->Lumpet()->MoveSpeed();

    Until(Shows<LumpetSkillEffect05>);
    // Pep's 100 adds 0.01 to his own pace but does not reach Bloom, whose pace stays the same. Her
    // 500 does reach him and raises his value by 0.5.
    EXPECT_FLOAT_EQ(pep->Lumpet()->MoveSpeed(), pepsPace + 0.01f);
    EXPECT_EQ(bloom->Lumpet()->MoveSpeed(), bloomsPace);
    EXPECT_FLOAT_EQ(pep->Lumpet()->ValueAddtive(), Kestovan::LumpetBasicExtention::ValueAdditive().Get() + 0.5f);
    Takings();
    EXPECT_EQ(pep->Lumpet()->MoveSpeed(), pepsPace);
    EXPECT_FALSE(Shows<LumpetSkillEffect04>() || Shows<LumpetSkillEffect05>());
}

TEST_F(ActiveSkillsTest, TheSwallowedComeOutPaidHoweverSoonTheSlotFinishes) {
    Own(Gulp);
    for (const float workSeconds : {0.0f, 1.0f, 3.0f, 6.0f}) {
        SCOPED_TRACE(workSeconds);
        // The floor must not serve by itself here, as the test decides when the slot finishes.
        Floor().SetAuto(false);
        const Walker gulp = SendWithCrowd(Gulp);
        UntilCasting(gulp);
        // The slot is made to finish when the case says.
        Floor().GetSlot(0)->ChangeState(InGameSlot::SlotState::Wait);
        session.Wait(workSeconds);
        Floor().GetSlot(0)->EndWorking();

        Walker taken;
        // A swallowed walker stays in the list at scale zero, which is how it is found. It is
        // remembered, so that the next wait can follow the same one until it has its size back.
        Until([&] {
            for (const Walker& unit : Stage().ActiveProducts())
                if (unit->GetNode().Scale() == Vec2{})
                    taken = unit;
            return bool{taken};
        });
        Until([&] { return taken->GetNode().Scale() != Vec2{}; });
        // It has its pay already and heads for the exit, without taking a turn in the slot.
        EXPECT_EQ(taken->Value, Wage());
        EXPECT_EQ(taken->CurState(), State::EndRun);
        Automate();
        // Eight walkers and eight wages: nobody is lost, and the swallowed one is not paid a
        // second time.
        EXPECT_EQ(Takings(), Wage() * CrowdSize);
    }
}

TEST_F(ActiveSkillsTest, OneWhoIsSwallowedWithATwinComesOutWithoutIt) {
    // Never more than one passenger.
    Own(Gulp).args = {2};
    Own(Echo);
    Floor().SetAuto(false);
    // Pip holds the slot, so Gulp waits behind him and the Echoes line up with their twins before
    // anybody is served.
    Send(Pip);
    session.Wait(2);
    Send(Gulp);
    constexpr int Echoes = CrowdSize;
    for (int i = 0; i < Echoes; ++i)
        Send(Echo);
    session.Wait(30);
    Automate();
    Until(Shows<StarTrailEffect>);
    // Pip and Gulp bring one wage each and eight Echoes with twins bring sixteen. One twin is lost
    // with its swallowed Echo, which makes 2 + 16 - 1 = 17.
    EXPECT_EQ(Takings(), Wage() * (2 + Echoes * 2 - 1));
}

TEST_F(ActiveSkillsTest, ACastEndsWithItsWalkerAndLeavesNobodyBehind) {
    Own(Lucky);
    const Walker lucky = Send(Lucky);
    Until(Shows<DiceEffect>);
    lucky->ForceDelete();
    // As the object's next life would.
    lucky->Value = 1000;
    EXPECT_FALSE(Shows<DiceEffect>());
    // Here the wait is meant to run out: five seconds pass without the die's number appearing, and
    // the value written above is untouched.
    EXPECT_FALSE(session.WaitUntil(Shows<IconTextEffect>, 5));
    EXPECT_EQ(lucky->Value, 1000);

    Own(Gulp);
    const Walker gulp = SendWithCrowd(Gulp);
    Until(Shows<StarTrailEffect>);
    gulp->ForceDelete();
    // Gulp is removed with somebody inside. `Takings` could not return if the passenger stayed
    // behind on the stage.
    EXPECT_GT(Takings(), 0);
}

TEST_F(ActiveSkillsTest, EveryoneReachesTheExitAfterARelaunchInMidSkill) {
    for (const Kind kind : {Echo, Gulp, Lucky, Goldie, Wisp, Zip, Stella, Haggle, Bloom, Pep}) {
        SCOPED_TRACE(kind);
        Own(kind);
        UntilCasting(SendWithCrowd(kind));
        // Past the swallow and the start of the sale; the shorter casts are caught before their end.
        session.Wait(kind == Gulp || kind == Haggle || kind == Lucky ? 3 : 2);
        const size_t walking = Stage().ActiveProducts().size();
        Play("relaunch\n stage 3");
        Automate();
        // Those in the middle of a skill, swallowed or selling, have to be saved and brought back
        // like the rest.
        EXPECT_EQ(Stage().ActiveProducts().size(), walking);
        // A lower bound, since some skills add to the takings: eight walkers bring at least the
        // base value each.
        EXPECT_GE(Takings(), Floor().ObjectValue * CrowdSize);
    }
}

} // namespace
