/*
 * Follows a boss shield from the cut-in that raises it, through the taps that wear it down, to its
 * fade or its early end by another skill. RaiseShield brings each test to a standing shield, and
 * the tests then compare its hit points with the boss's to see which of the two a tap has reached.
 * The Ref they hold turns false once the shield is gone, so it is tested again after time has
 * passed.
 */
#include "game/tower/battle/skills/SkillShield.h"

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/input/Box.h"
#include "game/tower/battle/skills/SkillBattle.h"
#include "game/tower/battle/skills/SkillSkull.h"

#include <string>

namespace {

constexpr int Shield = 601;
constexpr int Skulls = 501;

class SkillShieldTest : public SkillBattle {
protected:
    /// The shield of row 601, started as the boss starts it: at the end of its cut-in.
    Ref<SkillShield> RaiseShield() {
        // ASSERT macros cannot stand in a function that returns a value, so a wait that fails is
        // only recorded here; the caller gets an empty Ref and must assert on it.
        Boss().OnSkill(Shield);
        EXPECT_TRUE(session.WaitUntil([] { return Boss().IsShield(); }, 3));
        EXPECT_TRUE(session.WaitUntil([] { return !Boss().RunningSkills().empty(); }, 2));
        return Boss().RunningSkills().empty() ? Ref<SkillShield>() : Boss().RunningSkills().front().As<SkillShield>();
    }
};

std::string Picture(const SkillShield& shield) {
    return shield.ShieldImg()->sprite.Key();
}

TEST_F(SkillShieldTest, TheBossTakesNothingUntilTheShieldBreaksAndStaysShieldedThroughItsFade) {
    const Ref<SkillShield> shield = RaiseShield();
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->Hp(), shield->CalcHp());
    const BigInt boss = Boss().Hp().Get();
    TapField();
    TapField();
    EXPECT_EQ(Boss().Hp().Get(), boss);

    // A paused battle's taps do nothing to it.
    Battle()->Pause();
    shield->OnClick();
    EXPECT_EQ(shield->Hp(), shield->MaxHp());
    Battle()->Resume();

    // Taps on the shield wear it down, never the boss, and it cracks at half and at a tenth.
    const BigInt damage = Battle()->GetDamage();
    // The tally has no floor at zero, and the shield must agree with it to the last tap. With 100
    // hit points and 30 damage it goes 70, 40, 10, -20: 40 shows the second picture, 10 is exactly
    // a tenth and still shows it, and -20 shows the third.
    BigInt expected = shield->MaxHp();
    while (expected > BigInt()) {
        shield->OnClick();
        expected = expected - damage;
        EXPECT_EQ(shield->Hp(), expected);
        const float ratio = expected.ToFloat() / shield->MaxHp().ToFloat();
        EXPECT_EQ(Picture(*shield), ratio < 0.1f   ? "Tower/BossSkillShield_03"
                                    : ratio < 0.5f ? "Tower/BossSkillShield_02"
                                                   : "Tower/Tower_Skill_Shield");
    }
    EXPECT_EQ(Boss().Hp().Get(), boss);
    EXPECT_FALSE(shield->ClickBlock()->IsEnabled());
    shield->OnClick();
    EXPECT_EQ(shield->Hp(), expected) << "a broken shield takes no more taps";

    // The fade takes 1.8 s, and the boss is shielded until it ends.
    session.Wait(1.6);
    ASSERT_TRUE(shield);
    EXPECT_TRUE(Boss().IsShield());
    TapField();
    EXPECT_EQ(Boss().Hp().Get(), boss);
    ASSERT_TRUE(session.WaitUntil([&] { return !shield; }, 1));
    EXPECT_FALSE(Boss().IsShield());
    EXPECT_TRUE(Boss().SkillObjList().empty());
    EXPECT_TRUE(Battle()->IsPerfect());
    EXPECT_TRUE(Feedback());
    EXPECT_FALSE(FeedbackDebuff());
    TapField();
    // Exactly one tap's damage is missing, which also proves that no earlier tap was saved up and
    // dealt late.
    EXPECT_EQ(Boss().Hp().Get(), boss - damage);
}

TEST_F(SkillShieldTest, ATapOnTheShieldGoesToItAloneAndATapBesideItToTheBattle) {
    const Ref<SkillShield> shield = RaiseShield();
    ASSERT_TRUE(shield);
    session.Wait(0.5);
    const BigInt boss = Boss().Hp().Get();
    // This tap is aimed at a node by name instead of calling OnClick, so it also tests which
    // object receives it.
    Play("tap clickBlock");
    EXPECT_EQ(shield->Hp(), shield->MaxHp() - Battle()->GetDamage());
    EXPECT_EQ(Boss().Hp().Get(), boss);
    EXPECT_EQ(Battle()->ActiveTextCount(), 0) << "no damage number over the boss";
}

TEST_F(SkillShieldTest, ANewSkillEndsTheShieldAsClearedAndLowersIt) {
    const Ref<SkillShield> shield = RaiseShield();
    ASSERT_TRUE(shield);
    Boss().InitSkill<SkillSkull>(Skulls);
    // The boss is lowered inside InitSkill itself, while the old shield's Ref is expected to be
    // empty only after the next step.
    EXPECT_FALSE(Boss().IsShield());
    EXPECT_TRUE(Feedback());
    EXPECT_FALSE(FeedbackDebuff());
    session.Step();
    EXPECT_FALSE(shield);
    EXPECT_TRUE(Battle()->IsPerfect());
}

} // namespace
