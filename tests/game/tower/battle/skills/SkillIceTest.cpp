#include "game/tower/battle/skills/SkillIce.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "game/tower/battle/skills/MiniGameSkillClickerIce.h"
#include "game/tower/battle/skills/SkillBattle.h"
#include "game/tower/battle/skills/SkillSkull.h"

#include <vector>

namespace {

using SkillIceTest = SkillBattle;
using namespace Kestovan;

/// Two Lumpets at random frozen for 8 s, under blocks of four pieces.
constexpr int Ice = 701;
constexpr int Frozen = 307;
constexpr int Skulls = 501;

void Break(const Ref<MiniGameSkillClickerIce>& block, int taps) {
    for (int i = 0; i < taps; ++i)
        block->OnClick({540, 900});
}

TEST_F(SkillIceTest, ASecondInEveryTargetIsFrozenUnderABlockThatBreaksAtItsOwnCount) {
    const Ref<SkillIce> ice = Start<SkillIce>(Ice);
    ASSERT_TRUE(ice);
    const std::vector<Ref<MiniGameLumpet>> targets = ice->TargetList();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_TRUE(ice->ClickObjList().empty());
    EXPECT_TRUE(Struck(Frozen).empty());

    // The second runs on the frame's clock, so a pause does not hold it.
    Battle()->Pause();
    session.Wait(1.05);
    ASSERT_EQ(ice->ClickObjList().size(), 2u);
    Battle()->Resume();
    EXPECT_TRUE(ice->IsInit());
    EXPECT_EQ(Struck(Frozen), targets);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(targets[i]->WorkStop());
        const Vec2 on = ice->ClickObjList()[i]->GetNode().Position() - targets[i]->GetNode().Position();
        EXPECT_NEAR(on.x, 0, 1e-4);
        EXPECT_NEAR(on.y, 0, 1e-4);
    }
    ASSERT_TRUE(session.WaitUntil([] { return BannerShown(); }, 1));
    EXPECT_FALSE(Banner()->AllWarning());

    // Four pieces a block, however strong the taps; a broken block frees its own Lumpet only.
    Break(ice->ClickObjList()[0], 3);
    EXPECT_FALSE(ice->ClickObjList()[0]->IsBroken());
    Break(ice->ClickObjList()[0], 1);
    EXPECT_FALSE(targets[0]->WorkStop());
    EXPECT_EQ(EffectsOf(*targets[0], Frozen), 0);
    EXPECT_TRUE(targets[1]->WorkStop());
    EXPECT_FALSE(ice->IsChecked());

    Break(ice->ClickObjList()[1], 4);
    EXPECT_TRUE(ice->IsChecked());
    EXPECT_FALSE(ice->GetNode().IsCondemned()) << "it goes in its own step, not from under its last block";
    session.Step();
    EXPECT_TRUE(Boss().SkillObjList().empty());
    EXPECT_FALSE(Feedback()) << "the boss says nothing when its ice is broken";
    EXPECT_TRUE(Battle()->IsPerfect());

    // The banner that went up with the freeze lands nothing as it goes.
    ASSERT_TRUE(session.WaitUntil([] { return !BannerShown(); }, 3));
    EXPECT_TRUE(Struck(Frozen).empty());
    EXPECT_FALSE(ice);
}

TEST_F(SkillIceTest, ABlockWhoseFreezeHasRunOutTakesNothingElseOffItsLumpet) {
    DebuffRow(Frozen).duration = 1;
    const Ref<SkillIce> ice = Start<SkillIce>(Ice);
    ASSERT_TRUE(ice);
    ASSERT_TRUE(session.WaitUntil([&] { return ice->IsInit(); }, 2));
    const Ref<MiniGameLumpet> unit = ice->TargetList().front();
    ASSERT_TRUE(session.WaitUntil([&] { return !unit->WorkStop(); }, 2)) << "the freeze runs out on the Lumpet";

    // Another effect comes to lie where the freeze lay; the late block must leave it be.
    Play("tower-effect 0 1 20 30\ntower-effect 1 1 20 30\ntower-effect 2 1 20 30\ntower-effect 3 1 20 30");
    const size_t effects = unit->SkillEffectList().size();
    ASSERT_GT(effects, 0u);
    Break(ice->ClickObjList().front(), 4);
    EXPECT_EQ(unit->SkillEffectList().size(), effects);
    EXPECT_GT(unit->BuffValueAdditive(), 0);
}

TEST_F(SkillIceTest, ANewSkillEndsTheIceAndLeavesItsFreezesToRunOut) {
    // Ended in its first second, the ice never comes: its wait goes with it.
    Boss().InitSkill<SkillIce>(Ice);
    session.Wait(0.5);
    Boss().InitSkill<SkillSkull>(Skulls);
    session.Wait(1);
    EXPECT_FALSE(BannerShown());
    EXPECT_TRUE(Struck(Frozen).empty());

    const Ref<SkillIce> ice = Start<SkillIce>(Ice);
    ASSERT_TRUE(ice);
    ASSERT_TRUE(session.WaitUntil([&] { return ice->IsInit(); }, 2));
    const std::vector<Ref<MiniGameLumpet>> targets = ice->TargetList();
    const Ref<MiniGameSkillClickerIce> block = ice->ClickObjList().front();

    Boss().InitSkill<SkillSkull>(Skulls);
    session.Step();
    EXPECT_FALSE(ice);
    EXPECT_FALSE(block);
    EXPECT_EQ(Struck(Frozen), targets);
    EXPECT_TRUE(Battle()->IsPerfect());
}

TEST_F(SkillIceTest, WithNobodyToFreezeTheIceShowsItsBannerAndStaysUntilTheNextSkill) {
    // A target that the skill cannot give at its start: nobody is threatened.
    DebuffRow(Frozen).target_type = {static_cast<int>(TowerSkillTarget::SkillResult)};
    const Ref<SkillIce> ice = Start<SkillIce>(Ice);
    ASSERT_TRUE(ice);
    EXPECT_TRUE(ice->TargetList().empty());
    ASSERT_TRUE(session.WaitUntil([] { return BannerShown(); }, 2));
    EXPECT_TRUE(ice->ClickObjList().empty());

    // No block, no time limit: it waits out the banner and far beyond, undecided.
    session.Wait(5);
    ASSERT_TRUE(ice);
    EXPECT_TRUE(ice->IsInit());
    EXPECT_FALSE(ice->IsChecked());
    EXPECT_EQ(Boss().SkillObjList().size(), 1u);

    Boss().InitSkill<SkillSkull>(Skulls);
    session.Step();
    EXPECT_FALSE(ice);
    EXPECT_TRUE(Battle()->IsPerfect());
    EXPECT_TRUE(Struck(Frozen).empty());
}

} // namespace
