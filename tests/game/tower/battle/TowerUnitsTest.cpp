/*
 * Plays real tower battles against the first stage's boss and checks how units charge skills,
 * carry effects, deal damage and show their markers, along with the battle's top bar and the boss
 * skill banner. A test first edits the shared table rows, usually silencing every skill, then
 * starts the battle, and from there lays effects on units by hand or lets chosen skills fire. Time
 * passes only through the session's waits and steps, so the tolerances allow for a few frames. A
 * unit is addressed by its slot, which is its place in the team list: by default scissors in 0,
 * rock in 1 and the papers in 2 and 3.
 */
#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/core/TimeSystem.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/HudTowerGameTop.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameLumpetMannequin.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerSkillCut.h"
#include "game/tower/battle/TowerSlotFloating.h"
#include "game/ui/UISystem.h"
#include "support/GameTest.h"

#include <initializer_list>
#include <vector>

namespace {

using namespace Kestovan;
using Type = TowerSkillType;
using State = MiniGameTower::TowerState;

/// Lumpets that have tower skills: a scissors, a rock and two papers.
constexpr int Scissors = 8;
constexpr int Rock = 9;
constexpr int Paper = 11;
constexpr int Paper2 = 13;

class TowerUnitsTest : public GameTest {
protected:
    // The battle's team is made of these four, so the player is given them before any test starts
    // a fight.
    void SetUp() override {
        Play("include setup/tower.play\n skip-tutorials");
        for (const int lumpet : {Scissors, Rock, Paper, Paper2})
            Play(fmt::format("lumpet {}", lumpet));
    }

    template <class T>
    static T& Edit(const Maybe<const T>& row) {
        // Tables hand out const rows, and the cast lets a test change the very row that the game
        // reads. The row must exist, as it is dereferenced unchecked.
        return const_cast<T&>(*row);
    }
    static LumpetBasicData& Lumpet(int idx) { return Edit(Tables::GetTable<LumpetBasic>()->GetData(idx)); }
    // Follows the unit's row to the skill it names, so an edit reaches every unit that names the
    // same skill.
    static TowerSkillData& SkillOf(int idx) {
        return Edit(Tables::GetTable<TowerSkill>()->GetData(Lumpet(idx).tower_skill));
    }

    /// Enters the first stage's battle as the team popup does, against a boss of `bossType`, and waits until it plays.
    void Fight(int bossType, std::vector<int> team = {Scissors, Rock, Paper, Paper2}) {
        const TowerStageData& stage = Tables::GetTable<TowerStage>()->DataList().front();
        // The type is written into the stage's own monster row, and so has to be set before the
        // battle starts and makes its boss.
        Edit(Tables::GetTable<TowerMonster>()->GetData(stage.monster_idx)).type = bossType;
        StartTowerBattle(stage, team);
        ASSERT_TRUE(
            session.WaitUntil([] { return TowerBattle() && TowerBattle()->State().Get() == State::Playing; }, 10));
    }

    static MiniGameLumpet& Unit(int slot) { return *TowerBattle()->GetTowerLumpetList().at(slot); }
    static int Damage(int slot) { return Unit(slot).GetDamage().ToInt(); }
    // Lays one effect that ends the given time from now. The end is cut to whole seconds, so 0.9
    // would end at once; 0 is used for effects that act the moment they are laid. The markers are
    // refreshed here, so a test can read them without running a frame.
    static void Lay(int slot, Type type, float value, double seconds) {
        Unit(slot).ApplySkillEffect(
            TowerSkillEffect(0, type, value, TimeSystem::GetCurTime().AddSeconds(static_cast<int>(seconds))));
        Unit(slot).UpdateSkillVisualEffect();
    }
    static bool Shown(MiniGameLumpet& unit, const char* marker) { return unit.GetNode().Find(marker)->IsActiveSelf(); }
    /// Makes each Lumpet's skill one that is ready at once and adds `seconds` to the battle's clock for `target`.
    static void ReadyAtOnce(std::initializer_list<int> lumpets, TowerSkillTarget target, int seconds) {
        for (const int lumpet : lumpets) {
            TowerSkillData& skill = SkillOf(lumpet);
            skill.cooltime = 0;
            // Makes the skill fire only once in a battle. With no cooldown it would otherwise come
            // round again and again.
            skill.instant_type = 1;
            skill.skill_effect_type = {static_cast<int>(Type::LimitTime)};
            skill.target_type = {static_cast<int>(target)};
            skill.args = {seconds};
        }
    }
    /// Keeps every skill from charging, so that only what a test lays acts.
    static void Quiet() {
        // Far longer than any battle here. A test that wants one skill to fire shortens that
        // skill's cooldown after this call, since calling it later would undo the change.
        for (const int lumpet : {Scissors, Rock, Paper, Paper2})
            SkillOf(lumpet).cooltime = 100000;
    }
};

TEST_F(TowerUnitsTest, ATapDealsPowerByLevelTypeAndEffects) {
    // 1200 thousandths and 50 for each of four levels above the first give a power of 1.4.
    for (const int lumpet : {Scissors, Rock, Paper, Paper2}) {
        Lumpet(lumpet).value_additive = 1200;
        Edit(Tables::GetTable<LumpetSkill>()->GetData(Lumpet(lumpet).lumpet_value_skill)).inc_value = 50;
        Play(fmt::format("lumpet {} 5", lumpet));
    }
    Tables::Instance()->set.SetDefine("lumpet_type_buff", 30);
    Quiet();
    // Rock beats scissors; scissors beat paper.
    Fight(static_cast<int>(Config::Rps::Sissor));

    // The two effects add up to 15% more power, the factor 1.15. Slot 3 gets none.
    for (const int slot : {0, 1, 2}) {
        Lay(slot, Type::LumpetPower, 20, 60);
        Lay(slot, Type::LumpetPower, -5, 60);
    }
    // Single-precision products, cut to whole numbers: a draw's 1.4 × 1.15 × 100 falls just short of 161.
    EXPECT_EQ(Damage(0), 160);
    // 1.4 × 1.15 × 1.3 × 100 is 209.3, cut to 209.
    EXPECT_EQ(Damage(1), 209); // a win, 30% more
    // 1.4 × 1.15 × 0.7 × 100 is 112.7, cut to 112.
    EXPECT_EQ(Damage(2), 112); // a defeat, 30% less

    // Absorbing adds the unit's own base power once for every other slot, whether or not those units work.
    Lay(1, Type::Absorb, 0, 60);
    Lay(3, Type::WorkStop, 0, 60);
    // Each other slot adds 1.4 × 100 = 140, without its effects or its type's advantage, and the
    // stopped slot 3 still counts: 209 + 420 = 629.
    EXPECT_EQ(Damage(1), 209 + 3 * 140);
    EXPECT_EQ(Damage(3), 0);
    Lay(3, Type::Absorb, 0, 60);
    EXPECT_EQ(Damage(3), 0) << "a stopped unit adds nothing, absorbing or not";
    EXPECT_EQ(TowerBattle()->GetDamage().ToInt(), 160 + 629 + 112);
}

TEST_F(TowerUnitsTest, MarkersShowTheStrongestStopAndBothPowerSigns) {
    Quiet();
    Fight(1);
    MiniGameLumpet& unit = Unit(0);

    Lay(0, Type::LumpetPower, 20, 60);
    Lay(0, Type::LumpetPower, -20, 60);
    // The sum is nil, yet both signs show: each goes by whether an effect of its direction is
    // present, not by the total.
    EXPECT_EQ(unit.BuffValueAdditive(), 0);
    EXPECT_TRUE(Shown(unit, "valueAdditiveBuffObj"));
    EXPECT_TRUE(Shown(unit, "valueDecreaseBuffObj"));

    Lay(0, Type::UseSkillStop, 0, 60);
    EXPECT_TRUE(Shown(unit, "skillJailObj"));
    Lay(0, Type::CoolTimeStop, 0, 60);
    EXPECT_TRUE(Shown(unit, "skillJailObj")) << "the jail outranks the lock";
    EXPECT_FALSE(Shown(unit, "skillLockObj"));
    // Each stop has its own flag: the first effect blocks the skill, the second freezes its
    // charge, and neither keeps the unit from working.
    EXPECT_TRUE(unit.SkillBlock() && unit.CoolTimeStop() && !unit.WorkStop());

    // Knocked out: the figure goes and the whole seconds left count down.
    Lay(0, Type::AllStop, 0, 5);
    // About 4.6 s of the 5 are left after this, and the count is cut, not rounded, to 4.
    session.Wait(0.4);
    EXPECT_FALSE(Shown(unit, "CharacterRoot"));
    const Ref<Text> count = unit.GetNode().Find("skillOutCount")->GetComponent<Text>();
    EXPECT_TRUE(count->IsActive());
    EXPECT_EQ(count->GetText(), "4");

    // Knocked out as the battle ends, it comes back whole in the next.
    unit.FloatingUi()->ShowOut();
    TowerBattle()->EndGame(false, true);
    // The same unit object serves the next battle, so the reference taken earlier stays good and
    // everything the last battle left on it has to be reset.
    TowerBattle()->Replay();
    ASSERT_TRUE(session.WaitUntil([] { return TowerBattle()->State().Get() == State::Playing; }, 10));
    EXPECT_TRUE(Shown(unit, "CharacterRoot"));
    EXPECT_FALSE(count->IsActive());
    EXPECT_FALSE(unit.FloatingUi()->GetNode().Find("outObj")->IsActiveSelf());
    EXPECT_FALSE(Shown(unit, "valueAdditiveBuffObj"));
}

TEST_F(TowerUnitsTest, UnitsFaceEachOtherAtTheSizeOfTheirSlotsWithOneFigureEach) {
    Quiet();
    Fight(1);
    // A fresh slot from the template gives the scale as authored, before a battle turns it. It
    // hangs under unit 0 only to be measured and is destroyed at once.
    const Ref<Node> slot = Assets::InstantiateNow("MiniGame/TowerSlot", &Unit(0).GetNode());
    const Vec2 authored = slot->Find("CharacterRoot")->Scale();
    slot->Destroy();
    const std::vector team{Scissors, Rock, Paper, Paper2};
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 scale = Unit(i).GetNode().Find("CharacterRoot")->Scale();
            // Odd slots are mirrored by a negative x scale. The second round would catch a replay
            // that flips the sign again or lets the scale drift.
            EXPECT_EQ(scale.x, i % 2 == 0 ? authored.x : -authored.x) << "slot " << i << ", battle " << round;
            EXPECT_EQ(scale.y, authored.y);
            // A replay brings new figures in place of the last battle's, for the unit and for its skill pose.
            EXPECT_EQ(Unit(i).GetNode().Find("CharacterRoot")->Children().size(), 1u)
                << "slot " << i << ", battle " << round;
            // Poses are looked up by the unit's table number, not by its slot.
            const Ref<MiniGameLumpetMannequin> pose = TowerBattle()->GetMannequin(team[static_cast<size_t>(i)]);
            ASSERT_TRUE(pose);
            EXPECT_EQ(pose->GetNode().Find("CharacterRoot")->Children().size(), 1u)
                << "pose " << i << ", battle " << round;
        }
        TowerBattle()->EndGame(false, true);
        TowerBattle()->Replay();
        ASSERT_TRUE(session.WaitUntil([] { return TowerBattle()->State().Get() == State::Playing; }, 10));
    }
}

TEST_F(TowerUnitsTest, EffectsRunOutOnTheClockEvenOnAUnitWhoseOnceOnlySkillHasFired) {
    Quiet();
    SkillOf(Scissors).cooltime = 1;
    SkillOf(Scissors).instant_type = 1;
    SkillOf(Scissors).duration = 1;
    Fight(1);
    MiniGameLumpet& unit = Unit(0);
    // Waits until the skill has also left the queue, because effects do not run out while it waits
    // there.
    ASSERT_TRUE(session.WaitUntil([&] { return unit.UseOnce() && !unit.QueueWait(); }, 5));

    Lay(0, Type::AllStop2, 0, 2);
    EXPECT_TRUE(Shown(unit, "skillStunObj"));
    session.Wait(3.2);
    EXPECT_TRUE(unit.SkillEffectList().empty());
    EXPECT_FALSE(Shown(unit, "skillStunObj"));
    EXPECT_FALSE(unit.WorkStop());

    // Fired once, it never charges again.
    session.Wait(2);
    // The cooldown is 1 s, so a unit still charging would have filled up again within these 2 s.
    EXPECT_EQ(unit.CoolTime().Get(), 0);
    EXPECT_FALSE(unit.QueueWait());
}

TEST_F(TowerUnitsTest, EffectsHoldWhileTheUnitsSkillWaitsInTheQueueAndGoOnceItHasRun) {
    Quiet();
    // Two skills ready at once: one plays, and the other waits its 2 s in the queue.
    ReadyAtOnce({Scissors, Rock}, TowerSkillTarget::MySelf, 0);
    Fight(1);
    // A unit counts as having used its skill from the moment it is queued, so both report it
    // although only one has played.
    ASSERT_TRUE(session.WaitUntil([] { return Unit(0).UseOnce() && Unit(1).UseOnce(); }, 1));
    // Which of the two goes first is left open, and the test follows whichever is still waiting.
    const int waiting = Unit(0).QueueWait() ? 0 : 1;
    MiniGameLumpet& unit = Unit(waiting);
    ASSERT_TRUE(unit.QueueWait());

    Lay(waiting, Type::WorkStop, 0, 1);
    session.Wait(1.3);
    ASSERT_TRUE(unit.QueueWait());
    EXPECT_EQ(unit.SkillEffectList().size(), 1u) << "the effect is past its end but holds while the skill waits";
    EXPECT_TRUE(Shown(unit, "skillIceObj"));

    ASSERT_TRUE(session.WaitUntil([&] { return !unit.QueueWait(); }, 1));
    session.Wait(0.1);
    EXPECT_TRUE(unit.SkillEffectList().empty()) << "it goes once the skill has run";
    EXPECT_FALSE(Shown(unit, "skillIceObj"));
}

TEST_F(TowerUnitsTest, AWarningComesDownTwoSecondsAfterItWentUpEvenWhenRaisedAgain) {
    Quiet();
    Fight(1);
    MiniGameLumpet& unit = Unit(0);
    unit.ShowWarning();
    session.Wait(1);
    unit.ShowWarning();
    // 1.9 s after the first warning and 0.9 s after the second. Had the second restarted the time,
    // the marker would stay up until 3 s, past the check at 2.1 s.
    session.Wait(0.9);
    EXPECT_TRUE(Shown(unit, "warningObj"));
    session.Wait(0.2);
    EXPECT_FALSE(Shown(unit, "warningObj")) << "the first warning's 2 s are up";
    unit.ShowWarning();
    EXPECT_TRUE(Shown(unit, "warningObj"));
}

TEST_F(TowerUnitsTest, ABlockedSkillWaitsReadyAndGoesInTheFirstFrameAfterTheBlock) {
    Quiet();
    SkillOf(Scissors).cooltime = 1;
    Fight(1);
    MiniGameLumpet& unit = Unit(0);
    Lay(0, Type::UseSkillStop, 0, 3);
    session.Wait(2);
    EXPECT_FALSE(unit.QueueWait());
    // The charge runs past the cooldown of 1 s while blocked, but the share shown stays below 1,
    // so the skill does not look ready.
    EXPECT_GE(unit.DeltaTime(), 1.9f) << "the charge goes on growing";
    const float shown = unit.CoolTime().Get();
    EXPECT_LT(shown, 1);

    ASSERT_TRUE(session.WaitUntil([&] { return unit.SkillEffectList().empty(); }, 3));
    // The 0.1 s is far less than the cooldown, so only a charge kept through the block can make
    // this.
    ASSERT_TRUE(session.WaitUntil([&] { return unit.UseOnce(); }, 0.1));
}

TEST_F(TowerUnitsTest, ASkillChargesOnTheBattleClockAndOthersCanPushIt) {
    Quiet();
    SkillOf(Rock).cooltime = 20;
    Fight(1);
    MiniGameLumpet& unit = Unit(1);
    session.Wait(2);
    // 2 s of a 20 s cooldown is a share of 0.1.
    EXPECT_NEAR(unit.CoolTime().Get(), 0.1f, 0.01f);

    TowerBattle()->Pause();
    session.Wait(2);
    EXPECT_NEAR(unit.CoolTime().Get(), 0.1f, 0.01f) << "a pause holds the charge";
    TowerBattle()->Resume();

    // The value is a percentage of the whole cooldown: 50% of 20 s is 10 s, which takes the charge
    // from 2 s to 12 s. The later push of -50 takes it back to 2 s.
    Lay(1, Type::CoolTime, 50, 0);
    EXPECT_NEAR(unit.DeltaTime(), 12, 0.1f);
    Lay(1, Type::CoolTimeStop, 0, 60);
    session.Wait(1);
    EXPECT_NEAR(unit.DeltaTime(), 12, 0.1f) << "a frozen charge stands";
    Lay(1, Type::CoolTime, -50, 0);
    EXPECT_NEAR(unit.DeltaTime(), 2, 0.1f) << "a push works on a frozen charge, and backwards too";
}

TEST_F(TowerUnitsTest, InstantEffectsActOnceForEachTargetAndSkillsPlayOneAtATime) {
    Quiet();
    // Each of four adds a second to the battle for the three others.
    ReadyAtOnce({Scissors, Rock, Paper, Paper2}, TowerSkillTarget::All, 1);
    Fight(1);
    const float before = TowerBattle()->GameTime().Get();
    session.Wait(0.5);
    // One skill adds 1 s for each of the three others, 3 s in all. From 60 s the clock would stand
    // at 62.5 here, and at 63.5 after two more seconds and a second skill.
    EXPECT_NEAR(TowerBattle()->GameTime().Get(), before - 0.5f + 3, 0.1f) << "one skill at once";
    session.Wait(2);
    EXPECT_NEAR(TowerBattle()->GameTime().Get(), before - 2.5f + 6, 0.1f) << "the next 2 s later";
}

TEST_F(TowerUnitsTest, ASkillThatWinsTheBattleEndsWithTheStrikeThatWonIt) {
    Quiet();
    Fight(1);
    // Each strike at the team's three others would take the boss's full hit points; then the whole team is to be
    // powered up.
    TowerSkillData& skill = SkillOf(Scissors);
    // The three lists run in parallel: the first entries make a strike of 100 at the boss, the
    // second a power gain of 20. The row is changed with the battle already running, which works
    // because the skill has not fired yet.
    skill.skill_effect_type = {static_cast<int>(Type::Monster), static_cast<int>(Type::LumpetPower)};
    skill.target_type = {static_cast<int>(TowerSkillTarget::All), static_cast<int>(TowerSkillTarget::All)};
    skill.args = {100, 20};
    // A push of the full 100% fills the charge at once, despite the very long cooldown.
    Lay(0, Type::CoolTime, 100, 0);
    ASSERT_TRUE(session.WaitUntil([] { return TowerBattle()->State().Get() == State::End; }, 1));

    EXPECT_EQ(TowerBattle()->ActiveTextCount(), 1) << "a number rises for the one strike that landed, and no more";
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_TRUE(Unit(slot).SkillEffectList().empty()) << "slot " << slot;
        EXPECT_FALSE(Shown(Unit(slot), "valueAdditiveBuffObj")) << "slot " << slot;
    }
}

TEST_F(TowerUnitsTest, TheTopBarShowsTimeBossHitPointsAndPausesOnlyInPlay) {
    Quiet();
    Fight(1);
    const Ref<HudTowerGameTop> hud = Screens().GetUI<HudTowerGameTop>();
    ASSERT_TRUE(hud);
    const Ref<Text> seconds = hud->GetNode().Find("timerText")->GetComponent<Text>();
    struct Case {
        float left;
        const char* text;
        const char* color;
    };
    // The text is cut to whole seconds, but the color goes by the uncut time: 10.5 and 10 both
    // read "10", and only the latter is yellow.
    for (const Case& c :
         {Case{10.5f, "10", "Default_White"}, Case{10, "10", "Default_Yellow"}, Case{9.9f, "9", "Default_Yellow"}}) {
        hud->SetTimerText(c.left);
        EXPECT_EQ(seconds->GetText(), c.text) << c.left;
        EXPECT_EQ(seconds->color, Config::GetTextColor(c.color)) << c.left;
    }

    const Ref<Button> pause = hud->GetNode().Find("pauseBtn")->GetComponent<Button>();
    EXPECT_TRUE(pause->IsInteractable());
    TowerBattle()->Pause();
    session.Step();
    EXPECT_FALSE(pause->IsInteractable());
    // Called directly, past the disabled button, to show that the handler itself leaves a paused
    // battle paused.
    hud->OnClickPause();
    EXPECT_EQ(TowerBattle()->State().Get(), State::Pause);
}

TEST_F(TowerUnitsTest, ABossSkillsBannerHoldsThroughAPauseAndStartsItsSkillOnce) {
    Quiet();
    Fight(1);
    const Ref<TowerSkillCut> cut = Screens().GetUI<HudTowerGameTop>()->SkillCut();
    // A row made up here and a copy of the boss's own, so the tables stay as they are.
    TowerMonsterSkillData skill;
    skill.type = static_cast<int>(TowerBossSkillType::Stroke);
    TowerMonsterData boss = *TowerBattle()->Boss()->MonsterData();
    boss.monster_grade = 1;
    int started = 0;
    int dropped = 0;
    cut->Init(skill, boss, [&] { ++dropped; });
    cut->Init(skill, boss, [&] { ++started; });
    EXPECT_TRUE(cut->GetNode().Find("skill02")->IsActiveSelf());
    TowerBattle()->Pause();
    // Longer than the 1.2 s that are enough to finish the banner after the pause, so it would be
    // gone if its time ran on.
    session.Wait(2);
    EXPECT_TRUE(cut->IsShow());
    TowerBattle()->Resume();
    session.Wait(1.2);
    EXPECT_FALSE(cut->IsShow());
    EXPECT_FALSE(cut->GetNode().Find("skill02")->IsActiveSelf());
    // Hiding a banner that has already closed must not start the skill a second time.
    cut->Hide();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(dropped, 0) << "a second banner drops the first skill";
}

} // namespace
