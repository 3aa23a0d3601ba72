#include "game/tower/battle/skills/SkillJail.h"

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/SkillBattle.h"

#include <vector>

namespace {

using SkillJailTest = SkillBattle;

/// Two Lumpets at random caged for 8 s; locked out of their skills for 10 s if still caged. Its targets are warned at
/// the start.
constexpr int Jail = 801;
constexpr int LockedUp = 308;
/// Every Lumpet caged for 9 s, and locked out for 12 s.
constexpr int JailAll = 802;
constexpr int LockedUpAll = 318;

void Break(const Ref<MiniGameSkillClicker>& cage) {
    for (int taps = 0; cage && !cage->IsBroken() && taps < 1000; ++taps)
        cage->OnClick({540, 900});
}

TEST_F(SkillJailTest, CagesCoverTheTargetsAndTheLastOneBrokenClearsTheSkill) {
    const Ref<SkillJail> jail = Start<SkillJail>(Jail);
    ASSERT_TRUE(jail);
    const std::vector<Ref<MiniGameLumpet>> targets = jail->TargetList();
    ASSERT_EQ(targets.size(), 2u);
    ASSERT_EQ(jail->ClickObjList().size(), 2u);
    EXPECT_EQ(WarnedCount(), 2);
    for (size_t i = 0; i < 2; ++i) {
        const Ref<MiniGameSkillClicker>& cage = jail->ClickObjList()[i];
        EXPECT_EQ(cage->Hp(), jail->CalcHp());
        const Vec2 on = cage->GetNode().Position() - targets[i]->GetNode().Position();
        EXPECT_NEAR(on.x, 0, 1e-4);
        EXPECT_NEAR(on.y, 0, 1e-4);
        EXPECT_TRUE(targets[i]->SkillEffectList().empty()) << "the caged go on working";
    }

    Break(jail->ClickObjList()[0]);
    EXPECT_FALSE(jail->IsChecked());
    // The last cage reports from inside its own tap: the jail is decided there, and goes in its own next step.
    Break(jail->ClickObjList()[1]);
    EXPECT_TRUE(jail->IsChecked());
    EXPECT_FALSE(jail->GetNode().IsCondemned());
    EXPECT_FALSE(Feedback());
    EXPECT_TRUE(Battle()->IsPerfect());
    session.Step();
    EXPECT_TRUE(Boss().SkillObjList().empty()) << "the boss keeps no entry of a jail that has gone";
    session.Step();
    EXPECT_FALSE(jail);
    session.Wait(4);
    EXPECT_FALSE(BannerShown());
    EXPECT_TRUE(Struck(LockedUp).empty());
}

TEST_F(SkillJailTest, AtTheTimeOutTheDebuffFallsOnlyOnTheLumpetsStillCaged) {
    struct Case {
        size_t broken;
        bool allWarning;
    };
    for (const Case c : {Case{3, false}, Case{0, true}}) {
        Battle()->SetPerfect(true);
        Play("tower-time 100");
        const Ref<SkillJail> jail = Start<SkillJail>(JailAll);
        ASSERT_TRUE(jail);
        ASSERT_EQ(jail->ClickObjList().size(), 4u);
        const std::vector<Ref<MiniGameLumpet>> targets = jail->TargetList();
        for (size_t i = 0; i < c.broken; ++i)
            Break(jail->ClickObjList()[i]);
        const std::vector<Ref<MiniGameLumpet>> caged(targets.begin() + static_cast<long>(c.broken), targets.end());

        ASSERT_TRUE(session.WaitUntil([&] { return !jail; }, 10)) << c.broken;
        EXPECT_FALSE(Battle()->IsPerfect());
        EXPECT_TRUE(FeedbackDebuff());
        EXPECT_EQ(WarnedCount(), c.allWarning ? 0 : static_cast<int>(caged.size()));
        ASSERT_TRUE(session.WaitUntil([] { return BannerShown(); }, 1));
        EXPECT_EQ(Banner()->AllWarning(), c.allWarning);
        ASSERT_TRUE(session.WaitUntil([] { return !BannerShown(); }, 4));
        // Every Lumpet is a target in slot order, so the caged are the last in that order.
        EXPECT_EQ(Struck(LockedUpAll), caged) << c.broken;
        for (const Ref<MiniGameLumpet>& unit : caged)
            EXPECT_TRUE(unit->SkillBlock());
        ASSERT_TRUE(session.WaitUntil([] { return Struck(LockedUpAll).empty(); }, 13));
    }
}

} // namespace
