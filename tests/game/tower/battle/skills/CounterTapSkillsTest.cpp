/*
 * Plays a real tower battle and checks the boss skills that a player counters by tapping stars,
 * cars, bombs, ice blocks and cages. The fixture brings the battle into play, then a test has the
 * boss cast a skill from its table row, places one with a row made for the test, or builds a
 * single clicker. Taps go to the clickers, which report to their skill, and its outcome shows in
 * the battle's perfect flag. A Ref that turns empty tells the tests that a skill has gone.
 */
#include "game/tower/battle/skills/CounterTapSkill.h"

#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/TimeSystem.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/MiniGameSkillClickerDrop.h"
#include "game/tower/battle/skills/MiniGameSkillClickerIce.h"
#include "game/tower/battle/skills/MiniGameSkillClickerJail.h"
#include "game/tower/battle/skills/MoveClicker.h"
#include "game/tower/battle/skills/SkillBlink.h"
#include "game/tower/battle/skills/SkillDrop.h"
#include "game/tower/battle/skills/SkillStroke.h"
#include "game/ui/UISystem.h"
#include "support/GameTest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Kestovan;
using State = MiniGameTower::TowerState;

constexpr int Blink = 101;     // 3 stars, 4 s
constexpr int Stroke = 201;    // 2 cars, 7 s
constexpr int Drop = 401;      // 2 bombs, 6 s
constexpr int OnEveryUnit = 5; // a unit skill borrowed as a debuff that falls on all four
constexpr int NoSuchDebuff = 987654;

/// A battle in play whose units never fire their own skills, so that a tap's damage stays the same.
class CounterTapSkillsTest : public GameTest {
protected:
    void SetUp() override {
        Play("include setup/tower.play\n skip-tutorials");
        // The rows are changed in place, hence the const_cast, and before the battle below is
        // started. Lumpets whose tower_skill has no row are passed over.
        for (const LumpetBasicData& lumpet : Tables::GetTable<LumpetBasic>()->DataList())
            if (const auto skill = Tables::GetTable<TowerSkill>()->GetData(lumpet.tower_skill))
                const_cast<TowerSkillData&>(*skill).cooltime = 100000;
        // The tests count seconds from here, so the battle must be playing and the countdown popup
        // gone before SetUp returns.
        Play("tower-tickets 5\n tower-battle 7\n until tower-state == \"playing\" within 8\n gone PopupTowerCountDown "
             "within 3");
    }

    static Ref<MiniGameTower> Battle() { return TowerBattle(); }
    static MiniGameBoss& Boss() { return *Battle()->Boss(); }
    static const std::vector<Ref<MiniGameLumpet>>& Units() { return Battle()->GetTowerLumpetList(); }

    /// The boss's own start of skill `idx`, as at a threshold once the cut-in has played.
    template <class T>
    Ref<T> Cast(int idx) {
        // The skill does not have to be there when InitSkill returns, so the running list is
        // polled for up to 2 s. Taking the front entry relies on no other skill running, so a test
        // that casts several must let each one end first.
        Boss().InitSkill<T>(idx);
        EXPECT_TRUE(session.WaitUntil([] { return !Boss().RunningSkills().empty(); }, 2));
        return Boss().RunningSkills().front().template As<T>();
    }

    /// A skill of template `key` with a row of its own, outside the boss's schedule.
    template <class T>
    Ref<T> Place(const std::string& key, const TowerMonsterSkillData& row) {
        // The instance arrives through the callback, which writes to this local by reference, so
        // the wait has to come before the return. Init follows once the object exists, and gives
        // it the custom row in place of one from the tables.
        Ref<T> made;
        Assets::Instantiate<T>(key, Boss().SkillHolder(), Owner::Forever(),
                               [&made](const Ref<T>& skill) { made = skill; });
        EXPECT_TRUE(session.WaitUntil([&made] { return bool(made); }, 2));
        made->Init(row, Battle()->Boss());
        return made;
    }

    // The tests pair type 1 with Blink, 2 with Stroke and 4 with Drop. Here number is how many
    // objects to tap and seconds is the time until the skill is decided by its time-out.
    static TowerMonsterSkillData Row(int type, int number, int seconds, int debuff) {
        TowerMonsterSkillData row;
        row.idx = 1;
        row.type = type;
        row.number = number;
        row.time = seconds;
        row.debuff = debuff;
        return row;
    }

    static bool Shown(const Node& node) { return node.IsActive(); }
};

// Taps three stars one by one and follows both counts: hidden stars go 1, 2, 3, while the boss
// loses one tap's damage for each of the first two.
TEST_F(CounterTapSkillsTest, EachStarBreaksAtOneTapThatAlsoStrikesTheBossAndTheLastEndsTheSkillInItsOwnStep) {
    const Ref<SkillBlink> skill = Cast<SkillBlink>(Blink);
    ASSERT_TRUE(skill);
    const std::vector<Ref<MiniGameSkillClicker>> stars = skill->ClickObjList();
    ASSERT_EQ(stars.size(), 3u);
    for (const Ref<MiniGameSkillClicker>& star : stars) {
        EXPECT_EQ(star->Hp(), BigInt(1));
        EXPECT_EQ(star->GetMaxTime(), 4.0f);
    }

    // Two stars may share a place: a tap breaks the one on top.
    const BigInt tap = Battle()->GetDamage();
    // Hidden stars are counted rather than named because either of two overlapping ones may take
    // the tap. The boss's hit points are read afresh each round, so a tap that struck twice would
    // show at once.
    for (int i = 1; i <= 2; ++i) {
        const BigInt before = Boss().Hp().Get();
        Play("tap-skill-object");
        EXPECT_EQ(std::ranges::count_if(stars, [](const auto& star) { return !Shown(star->GetNode()); }), i);
        EXPECT_EQ(Boss().Hp().Get(), before - tap) << "the tap counts once, on the boss too";
    }
    EXPECT_FALSE(skill->IsChecked());

    // The last star reports from inside its own tap: the skill is decided there, but goes only in its own next step.
    const auto last = std::ranges::find_if(stars, [](const auto& star) { return Shown(star->GetNode()); });
    // OnClick is called directly, with no step in between, so the checks after it see exactly the
    // state that the tap itself left behind.
    ASSERT_NE(last, stars.end());
    (*last)->OnClick(Input::CenterOf((*last)->GetNode()));
    EXPECT_TRUE(skill->IsChecked());
    EXPECT_TRUE(skill && !skill->GetNode().IsCondemned());
    // Two steps are enough for the decided skill to take its own step and for its Ref to turn
    // empty.
    session.Step();
    session.Step();
    EXPECT_FALSE(skill);
    EXPECT_TRUE(Boss().SkillObjList().empty());
    EXPECT_TRUE(Battle()->IsPerfect());
}

// Brackets the time-out from both sides: Blink, with 4 s, is still undecided after 3.7 s and gone
// after 4.2 s.
TEST_F(CounterTapSkillsTest, ASkillLeftStandingAtItsTimeOutFailsAndTheBossKeepsNoEntryOfIt) {
    struct Case {
        const char* name;
        std::function<Ref<CounterTapSkill>()> cast;
    };
    // The casts are wrapped in functions so that each skill starts in its own round of the loop.
    // Called while the list is built, all three would run at once and Cast could return the wrong
    // one.
    const std::vector<Case> cases = {
        {"Blink", [this] { return Ref<CounterTapSkill>(Cast<SkillBlink>(Blink)); }},
        {"Stroke", [this] { return Ref<CounterTapSkill>(Cast<SkillStroke>(Stroke)); }},
        {"Drop", [this] { return Ref<CounterTapSkill>(Cast<SkillDrop>(Drop)); }},
    };
    for (const Case& test : cases) {
        // The round before ended in a failure and left the flag false. Without this reset the
        // later IsPerfect check would pass even if the skill had not failed.
        Battle()->SetPerfect(true);
        const Ref<CounterTapSkill> skill = test.cast();
        ASSERT_TRUE(skill) << test.name;
        session.Wait(skill->SkillData().time - 0.3);
        EXPECT_FALSE(skill->IsChecked()) << test.name;
        session.Wait(0.5);
        EXPECT_FALSE(skill) << test.name;
        EXPECT_FALSE(Battle()->IsPerfect()) << test.name;
        EXPECT_TRUE(Boss().SkillObjList().empty()) << test.name;
        session.Wait(3); // the banner lands its debuff and goes
    }
}

// A row with number 0 makes no clickers, so no tap can ever report and the 1 s time-out alone
// decides. With nothing left standing that counts as cleared, and the perfect flag stays true.
TEST_F(CounterTapSkillsTest, ASkillWithNothingToTapIsClearedAtItsTimeOut) {
    const Ref<SkillBlink> skill = Place<SkillBlink>("TowerSkill/Blink", Row(1, 0, 1, OnEveryUnit));
    EXPECT_TRUE(skill->ClickObjList().empty());
    session.Wait(1.2);
    EXPECT_FALSE(skill);
    EXPECT_TRUE(Battle()->IsPerfect());
}

// Checks first whom the cars aim at, then how one travels over its 4 s. An empty aims list means
// that car i is expected at entry i of the skill's own target list; otherwise the listed unit
// slots are used.
TEST_F(CounterTapSkillsTest, CarsDriveAtTheirOwnUnitsTheRestAtTheFirstAndWithNobodyThreatenedAtTheFirstSlot) {
    struct Case {
        int debuff;
        int cars;
        std::vector<int> aims; // the unit's slot of each car
    };
    const Ref<MiniGameTower> tower = Battle();
    for (const Case& test : std::vector<Case>{{OnEveryUnit, 2, {}}, {NoSuchDebuff, 3, {0, 0, 0}}}) {
        const Ref<SkillStroke> skill = Place<SkillStroke>("TowerSkill/Stroke", Row(2, test.cars, 4, test.debuff));
        const std::vector<Ref<MiniGameLumpet>>& threatened = skill->TargetList();
        for (int i = 0; i < test.cars; ++i) {
            const Ref<MiniGameLumpet> expected =
                test.aims.empty() ? threatened[i] : Units()[test.aims[static_cast<size_t>(i)]];
            EXPECT_EQ(skill->AimOf(i), expected) << "debuff " << test.debuff << ", car " << i;
        }

        // Halfway there in half the time; a pause holds it, and it arrives as the time runs out.
        const Ref<MiniGameSkillClicker> car = skill->ClickObjList().front();
        // Both ends of the path are read before any time passes, so that later positions can be
        // compared with a straight line between them.
        const Ref<MoveClicker> mover = car->GetNode().GetComponent<MoveClicker>();
        const Vec2 from = mover->StartPos();
        const Vec2 to = skill->AimOf(0)->GetNode().Position();
        // After 2 of 4 s the car should be at from + (to - from) * 0.5. The tolerance of 0.1
        // leaves room for the odd frame.
        session.Wait(2);
        EXPECT_NEAR((car->GetNode().Position() - (from + (to - from) * 0.5f)).Length(), 0, 0.1f);
        tower->Pause();
        const Vec2 held = car->GetNode().Position();
        session.Wait(1);
        EXPECT_EQ(car->GetNode().Position(), held);
        tower->Resume();
        // Resume need not put the battle back into play at once, so the timed part goes on only
        // when the state reads Playing again.
        ASSERT_TRUE(session.WaitUntil([tower] { return tower->State().Get() == State::Playing; }, 5));
        // The mover has now run 2 + 1.9 = 3.9 s of its 4, as the paused second does not count. The
        // expected place comes from the mover's own clock, not the session's, which allows the
        // tighter tolerance of 0.01.
        session.Wait(1.9);
        EXPECT_GT(mover->DeltaTime(), 3.8f);
        EXPECT_NEAR((car->GetNode().Position() - (from + (to - from) * (mover->DeltaTime() / 4))).Length(), 0, 0.01f);
        EXPECT_FALSE(car->GetNode().Find("arrow")->IsActiveSelf()) << "the arrow shows the way for 2 s";
        ASSERT_TRUE(session.WaitUntil([skill] { return !skill; }, 1));
        // Gives what follows a failed skill time to pass before the next case places its own.
        session.Wait(3);
    }
}

// Follows one bomb from its fall through its last hit point to the end of its fade, which is when
// the skill learns of it.
TEST_F(CounterTapSkillsTest, ABombFallsCountsItsHitPointsDownToZeroAndReportsOnlyOnceItHasFaded) {
    const Ref<SkillDrop> skill = Place<SkillDrop>("TowerSkill/Drop", Row(4, 1, 6, OnEveryUnit));
    const Ref<MiniGameSkillClickerDrop> bomb = skill->ClickObjList().front().As<MiniGameSkillClickerDrop>();
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->Hp(), skill->CalcHp());
    const Node& number = *bomb->GetNode().Find("timerText");
    EXPECT_EQ(number.GetComponent<Text>()->GetText(), bomb->Hp().ToString());

    // Down is falling y, and one second should cover 2 units.
    const float top = bomb->GetNode().Position().y;
    session.Wait(1);
    EXPECT_NEAR(top - bomb->GetNode().Position().y, 2, 0.05f);

    // The point is taken once and stays good, since the loop runs no steps and the bomb cannot
    // fall between taps. The number of taps depends on CalcHp, so the loop goes by IsBroken
    // instead of a fixed count.
    const Vec2 at = Input::CenterOf(bomb->GetNode());
    while (!bomb->IsBroken())
        bomb->OnClick(at);
    // The last tap may deal more than the bomb has left, yet the text must stop at 0.
    EXPECT_EQ(number.GetComponent<Text>()->GetText(), "0");
    EXPECT_TRUE(bomb->IsFading());
    EXPECT_TRUE(Shown(bomb->GetNode()));

    // Taps on a fading bomb still strike the boss, and the skill waits for the fade.
    const BigInt before = Boss().Hp().Get();
    bomb->OnClick(at);
    EXPECT_EQ(Boss().Hp().Get(), before - Battle()->GetDamage());
    // Checks 0.2 s before the fade ends and again 0.2 s after it: undecided at first, then cleared
    // and gone.
    session.Wait(MiniGameSkillClickerDrop::FadeSeconds - 0.2);
    EXPECT_FALSE(skill->IsChecked());
    session.Wait(0.4);
    EXPECT_FALSE(skill);
    EXPECT_TRUE(Battle()->IsPerfect());
}

// The bomb is broken in play but its fade ends in the pause, so its report is dropped. After the
// resume the skill runs on to its 4 s time-out, finds nothing standing and is cleared; the 10 s
// limit covers that wait.
TEST_F(CounterTapSkillsTest, ABombThatFadesOutDuringAPauseLeavesTheOutcomeToTheTimeOut) {
    const Ref<SkillDrop> skill = Place<SkillDrop>("TowerSkill/Drop", Row(4, 1, 4, OnEveryUnit));
    const Ref<MiniGameSkillClicker> bomb = skill->ClickObjList().front();
    while (!bomb->IsBroken())
        bomb->OnClick(Input::CenterOf(bomb->GetNode()));
    Battle()->Pause();
    session.Wait(2.5);
    EXPECT_FALSE(Shown(bomb->GetNode()));
    EXPECT_FALSE(skill->IsChecked()) << "a report while paused counts for nothing";
    Battle()->Resume();
    ASSERT_TRUE(session.WaitUntil([skill] { return !skill; }, 10));
    EXPECT_TRUE(Battle()->IsPerfect());
}

// The number shows the time left without its fraction: 3 at the start, 2 with 2.6 s left, and 0
// with 0.1 s left. The waits add up to 2.9 s of play, just short of the 3 s at which the skill
// would end and take the car with it.
TEST_F(CounterTapSkillsTest, AnObjectTakesNoTapOutsidePlayAndItsNumberNeverGoesBelowZero) {
    const Ref<SkillStroke> skill = Place<SkillStroke>("TowerSkill/Stroke", Row(2, 1, 3, OnEveryUnit));
    const Ref<MiniGameSkillClicker> car = skill->ClickObjList().front();
    const Text& number = *car->GetNode().Find("timerText")->GetComponent<Text>();
    EXPECT_EQ(number.GetText(), "3");
    session.Wait(0.4);
    EXPECT_EQ(number.GetText(), "2") << "whole seconds, cut down";

    Battle()->Pause();
    const BigInt full = car->Hp();
    car->OnClick(Input::CenterOf(car->GetNode()));
    EXPECT_EQ(car->Hp(), full);
    Battle()->Resume();
    ASSERT_TRUE(session.WaitUntil([] { return Battle()->State().Get() == State::Playing; }, 5));
    session.Wait(2.5);
    EXPECT_EQ(number.GetText(), "0");
}

/// The pieces of an ice block and of a cage, without their art.
class ClickerPartsTest : public CounterTapSkillsTest {
protected:
    // The templates must be registered before Make asks for them by key. The cage gets nine
    // pillars that share one id, matching the ninths in which its hit points are counted.
    void SetUp() override {
        CounterTapSkillsTest::SetUp();
        Assets::AddTemplate("Test/IceBlock", R"(<Node component="MiniGameSkillClickerIce">
            <SpriteRenderer id="iceImg"/></Node>)");
        std::string cage = R"(<Node component="MiniGameSkillClickerJail">)";
        for (int i = 0; i < 9; ++i)
            cage += R"(<Node id="pillar"/>)";
        Assets::AddTemplate("Test/Cage", cage + "</Node>");
    }

    // Unlike Place, this returns the component at once and needs no wait. The caller still has to
    // call Init.
    template <class T>
    Ref<T> Make(const std::string& key) {
        return Assets::InstantiateNow(key, Boss().SkillHolder())->GetComponent<T>();
    }
    static int PillarsGone(const MiniGameSkillClickerJail& cage) {
        return static_cast<int>(
            std::ranges::count_if(cage.Pillar(), [](const Ref<Node>& p) { return !p->IsActiveSelf(); }));
    }
};

// The same effect is given to the unit and to the block, so the block can find it again however
// the list has changed. Three taps break three pieces; of the nine effects on the unit, eight
// remain.
TEST_F(ClickerPartsTest, AnIceBlockBreaksAtOneTapAPieceAndThawsItsUnitByTheEffectItHolds) {
    MiniGameLumpet& unit = *Units()[0];
    const TowerSkillEffect freeze(307, TowerSkillType::WorkStop, 0, TimeSystem::GetCurTime().AddSeconds(60));
    unit.ApplySkillEffect(freeze);
    // More effects after it move the unit's list, as later debuffs do while the block stands.
    for (int i = 0; i < 8; ++i)
        unit.ApplySkillEffect({400 + i, TowerSkillType::LumpetPower, -1, TimeSystem::GetCurTime().AddSeconds(60)});
    EXPECT_TRUE(unit.WorkStop());

    const Ref<MiniGameSkillClickerIce> block = Make<MiniGameSkillClickerIce>("Test/IceBlock");
    int reports = 0;
    // The callback counts reports, which shows that breaking the block reports exactly once.
    block->Init(3, 8, [&reports] { ++reports; });
    block->InitEffect(&unit, freeze);
    const Vec2 at = Input::CenterOf(block->GetNode());
    block->OnClick(at);
    block->OnClick(at);
    EXPECT_EQ(block->Hp(), BigInt(1)) << "one piece a tap, whatever the damage";
    EXPECT_TRUE(unit.WorkStop());
    block->OnClick(at);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(unit.WorkStop());
    EXPECT_EQ(unit.SkillEffectList().size(), 8u) << "only the block's own effect goes";
}

// The block outlives its freeze: the effect lasts 0.5 s, the wait is 1.5 s and the block has 8 s.
TEST_F(ClickerPartsTest, AnIceBlockWhoseEffectHasRunOutTakesNothingElseOffItsUnit) {
    MiniGameLumpet& unit = *Units()[1];
    const TowerSkillEffect freeze(307, TowerSkillType::WorkStop, 0, TimeSystem::GetCurTime().AddSeconds(0.5));
    unit.ApplySkillEffect(freeze);
    const Ref<MiniGameSkillClickerIce> block = Make<MiniGameSkillClickerIce>("Test/IceBlock");
    block->Init(1, 8, {});
    block->InitEffect(&unit, freeze);
    session.Wait(1.5); // the freeze runs out on the unit
    // Added after the freeze has run out, this effect is now the sole entry in the list. A block
    // that removed by position would take it by mistake.
    unit.ApplySkillEffect({401, TowerSkillType::LumpetPower, -1, TimeSystem::GetCurTime().AddSeconds(60)});
    block->OnClick(Input::CenterOf(block->GetNode()));
    EXPECT_FALSE(Shown(block->GetNode()));
    ASSERT_EQ(unit.SkillEffectList().size(), 1u);
    EXPECT_EQ(unit.SkillEffectList()[0].skillIdx, 401);
}

// The interval is the hit points divided by nine, rounded down, but at least 1. With a tap of t,
// both 9t and 9t + 8 give t, so eight taps drop eight pillars; 5 hit points would give 0 and are
// raised to 1.
TEST_F(ClickerPartsTest, ACageLosesAPillarForEachNinthOfItsHitPointsEvenWhenItHasFewerThanNine) {
    const BigInt tap = Battle()->GetDamage();
    struct Case {
        BigInt hp;
        int taps;
        int interval;
        int gone;
    };
    // Nine taps' worth: a pillar a tap.
    const BigInt nine = tap * BigInt(9);
    for (const Case& test :
         std::vector<Case>{{nine, 3, tap.ToInt(), 3}, {nine + BigInt(8), 8, tap.ToInt(), 8}, {BigInt(5), 0, 1, 0}}) {
        const Ref<MiniGameSkillClickerJail> cage = Make<MiniGameSkillClickerJail>("Test/Cage");
        cage->Init(test.hp, 8, {});
        EXPECT_EQ(cage->Interval(), test.interval) << test.hp.ToString();
        for (int i = 0; i < test.taps; ++i)
            cage->OnClick(Input::CenterOf(cage->GetNode()));
        // The pillars are counted after two steps, so the check does not require them to vanish
        // inside the tap itself.
        session.Step();
        session.Step();
        EXPECT_EQ(PillarsGone(*cage), test.gone) << test.hp.ToString();
        cage->GetNode().Destroy();
    }
}

} // namespace
