/*
 * Tests a boss skill that hangs a counter over each of four Lumpets. A tap on the field hurts the
 * boss and lowers the standing counters by the same damage; the skill is cleared when the last is
 * down, and at the time-out its debuff falls on the Lumpets whose counters remain. The tests keep
 * their own tally of the hit points and compare it with the skill's. Counter i belongs to unit i,
 * so the lists are read side by side by one index.
 */
#include "game/tower/battle/skills/SkillSkull.h"
#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/skills/SkillBattle.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

using SkillSkullTest = SkillBattle;

/// Skulls whose debuff falls on the Lumpets whose counters still stand: stunned for 4 s.
constexpr int Skulls = 501;
constexpr int Spooked = 305;

// A tap may carry a counter past zero, so anything at or below zero is down.
bool Down(const BigInt& hp) {
    return hp <= BigInt();
}

/// The picture that a counter at that share of its hit points wears.
std::string Picture(const BigInt& hp, const BigInt& full) {
    const float ratio = hp.ToFloat() / full.ToFloat();
    return ratio < 0.1f   ? "Tower/BossSkillLuck_03"
           : ratio < 0.5f ? "Tower/BossSkillLuck_02"
                          : "Tower/Tower_Skill_Skull";
}

TEST_F(SkillSkullTest, EveryTapCountsEveryStandingSkullDownAndTheLastOneDownClearsIt) {
    // Each tap below is followed by a frame, so the time is stretched to let the taps, not the
    // clock, end the skill.
    SkillRow(Skulls).time = 60;
    const Ref<SkillSkull> skull = Start<SkillSkull>(Skulls);
    ASSERT_TRUE(skull);
    const BigInt share = skull->CalcHp();
    ASSERT_EQ(skull->HpList().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const BigInt& hp = skull->HpList()[i];
        EXPECT_EQ(hp, skull->MaxHpList()[i]);
        // A counter starts at some whole tenth of the full share: for a share of 500 that is 50,
        // 100 and so on up to 500. The product is taken before the division, so a share that ten
        // does not divide is rounded once, at the end.
        bool tenths = false;
        for (int r = 1; r <= 10; ++r)
            tenths = tenths || hp == BigInt(r) * share / BigInt(10);
        EXPECT_TRUE(tenths) << hp.ToString() << " of " << share.ToString();
        const Vec2 over = skull->CountObj()[i]->GetNode().Position() - Units()[i]->GetNode().Position();
        EXPECT_NEAR(over.x, 0, 1e-4);
        EXPECT_NEAR(over.y, 0.3f, 1e-4);
        EXPECT_EQ(skull->CountObj()[i]->GetText(), hp.ToString());
    }

    // Each tap hits the boss once and every skull still standing; a skull that is down stays at 0 on show.
    const BigInt damage = Battle()->GetDamage();
    std::vector<BigInt> expected = skull->HpList();
    for (int taps = 0; skull && taps < 1000; ++taps) {
        const BigInt boss = Boss().Hp().Get();
        // This must be worked out before the tap. With 30 damage and counters at 30, 20, 0 and
        // -10, none is above 30, so the coming tap takes down the last of them.
        const bool last = std::ranges::count_if(expected, [&](const BigInt& hp) { return hp > damage; }) == 0;
        TapField();
        EXPECT_EQ(Boss().Hp().Get(), boss - damage);
        // A counter that is down is not lowered again: one that went from 10 to -20 stays at -20
        // in the list, while its text shows 0.
        for (BigInt& hp : expected)
            if (!Down(hp))
                hp = hp - damage;
        if (last) {
            EXPECT_TRUE(skull->IsChecked()) << "the tap that takes the last skull down clears it at once";
            EXPECT_TRUE(Boss().SkillObjList().empty());
        }
        // The skill has already left the boss's list after the last tap, but its object lives
        // until the next step, so its lists and texts can still be read here.
        EXPECT_EQ(skull->HpList(), expected);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(skull->CountObj()[i]->GetText(), std::max(expected[i], BigInt()).ToString());

        // Each skull cracks by its own share of its hit points, as the next frame finds it.
        session.Step();
        if (skull)
            for (size_t i = 0; i < 4; ++i)
                EXPECT_EQ(skull->Sprites()[i]->GetSprite().Key(), Picture(expected[i], skull->MaxHpList()[i]));
    }
    EXPECT_FALSE(skull);
    EXPECT_TRUE(Battle()->IsPerfect());
    EXPECT_TRUE(Feedback());
    EXPECT_FALSE(FeedbackDebuff());
    session.Wait(3);
    EXPECT_TRUE(Struck(Spooked).empty());
}

TEST_F(SkillSkullTest, AtTheTimeOutTheDebuffFallsOnTheLumpetsWhoseSkullsStillStand) {
    const Ref<SkillSkull> skull = Start<SkillSkull>(Skulls);
    ASSERT_TRUE(skull);
    // Enough taps for the weakest skull, not for the strongest.
    const BigInt weakest = std::ranges::min(skull->HpList());
    const BigInt strongest = std::ranges::max(skull->HpList());
    const BigInt damage = Battle()->GetDamage();
    // Makes sure that the taps below split the group. With 30 damage, a weakest of 50 and a
    // strongest of 100, 1 is less than 3; two taps then deal 60, which fells the weakest and
    // leaves the strongest at 40.
    ASSERT_LT(weakest / damage, (strongest - BigInt(1)) / damage) << "the seed drew skulls too alike";
    for (BigInt dealt; dealt < weakest; dealt = dealt + damage)
        TapField();

    // Collected in slot order, because the comparisons with GetResultTarget and Struck are by
    // order as well as by content.
    std::vector<Ref<MiniGameLumpet>> standing;
    for (size_t i = 0; i < 4; ++i)
        if (!Down(skull->HpList()[i]))
            standing.push_back(Units()[i]);
    ASSERT_FALSE(standing.empty());
    ASSERT_LT(standing.size(), 4u);
    EXPECT_EQ(skull->GetResultTarget(), standing);

    ASSERT_TRUE(session.WaitUntil([&] { return !skull; }, 6));
    EXPECT_FALSE(Battle()->IsPerfect());
    EXPECT_TRUE(FeedbackDebuff());
    EXPECT_EQ(WarnedCount(), static_cast<int>(standing.size()));
    ASSERT_TRUE(session.WaitUntil([] { return BannerShown(); }, 1));
    EXPECT_TRUE(Struck(Spooked).empty()) << "it lands as the banner goes";
    ASSERT_TRUE(session.WaitUntil([] { return !BannerShown(); }, 4));
    EXPECT_EQ(Struck(Spooked), standing);
}

TEST_F(SkillSkullTest, ThePauseHoldsTheClockAndTheTapsCountOnlyInPlay) {
    const Ref<SkillSkull> skull = Start<SkillSkull>(Skulls);
    ASSERT_TRUE(skull);
    session.Wait(1.5);
    EXPECT_EQ(skull->GetNode().Find("timerText")->GetComponent<Text>()->GetText(), "3");
    Battle()->Pause();
    const std::vector<BigInt> held = skull->HpList();
    TapField();
    skull->Click();
    // After the pause the skull goes within 4 s, so a clock that ran on through these 10 s would
    // have removed it.
    session.Wait(10);
    ASSERT_TRUE(skull);
    EXPECT_EQ(skull->HpList(), held);
    Battle()->Resume();
    EXPECT_TRUE(session.WaitUntil([&] { return !skull; }, 4));
}

TEST_F(SkillSkullTest, ShuffleKeepsEveryElement) {
    for (const int count : {0, 1, 2, 9}) {
        std::vector<int> list(static_cast<size_t>(count));
        std::iota(list.begin(), list.end(), 0);
        SkillSkull::Shuffle(list);
        // Once sorted, the list must be 0, 1, 2 and so on again, so a lost or doubled element
        // shows up. The new order itself is not tested.
        std::ranges::sort(list);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(list[static_cast<size_t>(i)], i) << count;
    }
}

} // namespace
