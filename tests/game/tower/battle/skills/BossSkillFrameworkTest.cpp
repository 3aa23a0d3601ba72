#include "game/tower/battle/skills/MiniGameBossSkillBase.h"

#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/HudTowerGameTop.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/PopupTowerDebuffCut.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerSkillCut.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "game/tower/battle/skills/SkillBattle.h"
#include "game/tower/battle/skills/SkillBlink.h"
#include "game/ui/UISystem.h"
#include "support/GameTest.h"

#include <algorithm>
#include <vector>

/// The least a boss skill can be: it runs out its time and ends as it is told to, so that the framework's steps can
/// be held to account without any skill's own objects.
class TestBossSkill : public MiniGameBossSkillBase {
public:
    static constexpr Kestovan::TowerBossSkillAttribute TowerBossSkill{"Test/BossSkill"};

    void Init(const Kestovan::TowerMonsterSkillData& row, const Ref<MiniGameBoss>& caster) override {
        MiniGameBossSkillBase::Init(row, caster);
        isInit = true;
    }
    void Clear() override { ++clears; }
    std::vector<Ref<MiniGameLumpet>> GetResultTarget() override { return result; }

    bool countered = false;
    int clears = 0;
    std::vector<Ref<MiniGameLumpet>> result;

private:
    void Update() override {
        if (!isInit || isChecked)
            return;
        timer -= BattleDeltaTime();
        if (timer <= 0) {
            CheckSkill(countered);
            EndSkill();
        }
    }
};
REGISTER_COMPONENT(TestBossSkill)

/// A class that names no template.
class UnnamedBossSkill : public MiniGameBossSkillBase {};

namespace {

using namespace Kestovan;
using State = MiniGameTower::TowerState;

/// A unit skill of each target kind among the table's rows, borrowed as the boss's debuffs.
constexpr int AllFortyPercent = 5; // LumpetPower +40 on all
constexpr int OneUnit = 3;         // LumpetPower +120 on one at random
constexpr int NoSuchDebuff = 987654;

class BossSkillFrameworkTest : public SkillBattle {
protected:
    void SetUp() override {
        SkillBattle::SetUp();
        if (HasFatalFailure())
            return;
        Assets::AddTemplate("Test/BossSkill", R"(<Node component="TestBossSkill"/>)");
        // Debuffs that outlast every wait here, so that one which landed too soon is still there to be seen.
        for (const int debuff : {AllFortyPercent, OneUnit})
            DebuffRow(debuff).duration = 60;
    }

    /// The boss's first skill row, made over into a skill of `seconds` that lands `debuff` when it fails.
    static const TowerMonsterSkillData& Row(int debuff, int seconds = 3, int immediately = 0) {
        auto& row = const_cast<TowerMonsterSkillData&>(Tables::GetTable<TowerMonsterSkill>()->DataList().front());
        row.time = seconds;
        row.debuff = debuff;
        row.immediately = immediately;
        return row;
    }

    /// The test skill of that row, made by the boss as it makes any skill, once it has loaded.
    Ref<TestBossSkill> Start(const TowerMonsterSkillData& row) {
        Boss().InitSkill<TestBossSkill>(row.idx);
        EXPECT_TRUE(session.WaitUntil([] { return !Boss().RunningSkills().empty(); }, 2));
        return Boss().RunningSkills().front().As<TestBossSkill>();
    }

    static int EffectsOf(const MiniGameLumpet& unit, int debuff) {
        return static_cast<int>(std::ranges::count(unit.SkillEffectList(), debuff, &TowerSkillEffect::skillIdx));
    }
    static int Struck(int debuff) {
        int struck = 0;
        for (const Ref<MiniGameLumpet>& unit : Units())
            struck += EffectsOf(*unit, debuff) > 0;
        return struck;
    }
    static bool Warned(const MiniGameLumpet& unit) { return unit.GetNode().Find("warningObj")->IsActiveSelf(); }
    static Ref<PopupTowerDebuffCut> Banner() { return Screens().GetUI<PopupTowerDebuffCut>(); }
    static bool SkillInfoShown() {
        return Screens().GetUI<HudTowerGameTop>()->GetNode().Find("bossSkillObj")->IsActiveSelf();
    }
};

TEST_F(BossSkillFrameworkTest, ACounteredSkillKeepsTheStarAndEndsOnce) {
    Screens().GetUI<HudTowerGameTop>()->ShowBossSkillInfo("on its way");
    const Ref<TestBossSkill> skill = Start(Row(AllFortyPercent));
    skill->countered = true;
    EXPECT_NEAR(skill->Timer(), 3.0f, 0.05f) << "a frame or so after it began";
    EXPECT_EQ(skill->TargetList().size(), 4u);

    session.Wait(3.2);
    EXPECT_FALSE(skill) << "its node goes once it is decided";
    EXPECT_TRUE(Battle()->IsPerfect());
    EXPECT_FALSE(SkillInfoShown());
    EXPECT_TRUE(Boss().GetNode().Find("feedbackObj")->IsActiveSelf());
    EXPECT_FALSE(Boss().GetNode().Find("feedbackDebuffObj")->IsActiveSelf());
    EXPECT_FALSE(Banner() && Banner()->IsShow());
    EXPECT_EQ(Struck(AllFortyPercent), 0);
}

TEST_F(BossSkillFrameworkTest, TheOutcomeIsDecidedByTheFirstCheckOnly) {
    const Ref<TestBossSkill> skill = Start(Row(AllFortyPercent));
    skill->CheckSkill(true);
    skill->CheckSkill(false);
    EXPECT_TRUE(Battle()->IsPerfect()) << "a second report, as of a time-out in the frame of the last tap";
    session.Wait(3);
    EXPECT_EQ(Struck(AllFortyPercent), 0);
}

TEST_F(BossSkillFrameworkTest, AFailureOnEveryUnitWarnsOnTheBannerAndLandsAfterTheSkillHasGone) {
    const Ref<TestBossSkill> skill = Start(Row(AllFortyPercent, 1));
    session.Wait(1.2);
    EXPECT_FALSE(skill);
    EXPECT_FALSE(Battle()->IsPerfect());
    EXPECT_TRUE(Boss().GetNode().Find("feedbackDebuffObj")->IsActiveSelf());
    ASSERT_TRUE(Banner() && Banner()->IsShow());
    EXPECT_TRUE(Banner()->AllWarning());
    for (const Ref<MiniGameLumpet>& unit : Units())
        EXPECT_FALSE(Warned(*unit)) << "the banner's warning stands for all four";
    EXPECT_TRUE(Boss().SkillObjList().empty());

    // Half a second of warning and a second of text, well after the skill was destroyed.
    session.Wait(1.2);
    EXPECT_EQ(Struck(AllFortyPercent), 0);
    ASSERT_TRUE(session.WaitUntil([] { return !Banner()->IsShow(); }, 1));
    EXPECT_EQ(Struck(AllFortyPercent), 4);
    for (const Ref<MiniGameLumpet>& unit : Units()) {
        EXPECT_EQ(EffectsOf(*unit, AllFortyPercent), 1);
        EXPECT_EQ(unit->SkillEffectList().back().value, 40.0f);
    }
}

TEST_F(BossSkillFrameworkTest, AFailureOnFewUnitsWarnsEachThenWaitsForTheirWarnings) {
    Start(Row(OneUnit, 1));
    session.Wait(1.1);
    ASSERT_TRUE(Banner() && Banner()->IsShow());
    EXPECT_FALSE(Banner()->AllWarning());
    EXPECT_EQ(std::ranges::count_if(Units(), [](const Ref<MiniGameLumpet>& unit) { return Warned(*unit); }), 1);

    // A second for the units' warnings, a second of text.
    session.Wait(1.7);
    EXPECT_EQ(Struck(OneUnit), 0);
    session.Wait(0.5);
    EXPECT_EQ(Struck(OneUnit), 1);
}

TEST_F(BossSkillFrameworkTest, ThePauseHoldsTheSkillAndTheBanner) {
    const Ref<TestBossSkill> skill = Start(Row(AllFortyPercent, 2));
    session.Wait(1);
    Battle()->Pause();
    session.Wait(5);
    ASSERT_TRUE(skill) << "its timer runs on the battle's clock";
    Battle()->Resume();
    ASSERT_TRUE(session.WaitUntil([] { return Banner() && Banner()->IsShow(); }, 2));

    // Past the warning, while the line shows.
    session.Wait(0.8);
    Battle()->Pause();
    session.Wait(5);
    EXPECT_TRUE(Banner()->IsShow());
    EXPECT_EQ(Struck(AllFortyPercent), 0);
    Battle()->Resume();
    ASSERT_TRUE(session.WaitUntil([] { return !Banner()->IsShow(); }, 2));
    EXPECT_EQ(Struck(AllFortyPercent), 4);
}

TEST_F(BossSkillFrameworkTest, NoDebuffLandsWithoutTargets) {
    // A missing debuff row threatens nobody, and a result list that the skill cannot give is empty: either way the
    // failure shows and costs the star, and no banner opens.
    const TowerSkillData& all = *Tables::GetTable<TowerSkill>()->GetData(AllFortyPercent);
    const_cast<TowerSkillData&>(all).target_type = {static_cast<int>(TowerSkillTarget::SkillResult)};
    for (const int debuff : {NoSuchDebuff, AllFortyPercent}) {
        Battle()->SetPerfect(true);
        const Ref<TestBossSkill> skill = Start(Row(debuff, 1, 1));
        EXPECT_TRUE(skill->TargetList().empty());
        session.Wait(1.2);
        EXPECT_FALSE(skill);
        EXPECT_FALSE(Battle()->IsPerfect()) << debuff;
        EXPECT_TRUE(Boss().GetNode().Find("feedbackObj")->IsActiveSelf()) << debuff;
        EXPECT_FALSE(Banner() && Banner()->IsShow()) << debuff;
    }

    // The skill that gives a result list has it struck, as it stands at the failure.
    const Ref<TestBossSkill> skull = Start(Row(AllFortyPercent, 1));
    skull->result = {Units()[1], Units()[3]};
    session.Wait(4);
    EXPECT_EQ(EffectsOf(*Units()[1], AllFortyPercent), 1);
    EXPECT_EQ(EffectsOf(*Units()[3], AllFortyPercent), 1);
    EXPECT_EQ(Struck(AllFortyPercent), 2);
}

TEST_F(BossSkillFrameworkTest, ImmediateSkillsWarnTheirTargetsAtTheStart) {
    Start(Row(AllFortyPercent, 5, 1));
    for (const Ref<MiniGameLumpet>& unit : Units())
        EXPECT_TRUE(Warned(*unit));
    session.Wait(2.2);
    for (const Ref<MiniGameLumpet>& unit : Units())
        EXPECT_FALSE(Warned(*unit));
}

TEST_F(BossSkillFrameworkTest, ANewSkillEndsTheOldAsClearedAndTheListKeepsNoDeadEntry) {
    const TowerMonsterSkillData& row = Row(AllFortyPercent, 30);
    Boss().InitSkill<TestBossSkill>(row.idx);
    ASSERT_TRUE(session.WaitUntil([] { return Boss().RunningSkills().size() == 1; }, 2));
    const Ref<MiniGameBossSkillBase> first = Boss().RunningSkills().front();

    Boss().InitSkill<TestBossSkill>(row.idx);
    EXPECT_TRUE(first->IsChecked());
    EXPECT_EQ(first.As<TestBossSkill>()->clears, 1);
    EXPECT_TRUE(Boss().SkillObjList().empty());
    ASSERT_TRUE(session.WaitUntil([] { return Boss().RunningSkills().size() == 1; }, 2));
    EXPECT_FALSE(first);
    EXPECT_NE(Boss().RunningSkills().front(), first);
    EXPECT_TRUE(Battle()->IsPerfect());

    // A class without a template still ends what runs, and makes nothing.
    Boss().InitSkill<UnnamedBossSkill>(row.idx);
    session.Wait(0.5);
    EXPECT_TRUE(Boss().SkillObjList().empty());
    EXPECT_TRUE(Battle()->IsPerfect());
    session.Wait(3);
    EXPECT_EQ(Struck(AllFortyPercent), 0);
}

TEST_F(BossSkillFrameworkTest, ANewBattleClosesTheBannerWithoutItsDebuff) {
    Start(Row(AllFortyPercent, 1));
    session.Wait(1.2);
    ASSERT_TRUE(Banner() && Banner()->IsShow());
    Battle()->Replay();
    EXPECT_FALSE(Banner()->IsShow());
    session.Wait(0.1);
    EXPECT_EQ(Struck(AllFortyPercent), 0);
    ASSERT_TRUE(session.WaitUntil([] { return Battle()->State().Get() == State::Playing; }, 6));
    session.Wait(2);
    EXPECT_EQ(Struck(AllFortyPercent), 0) << "nor once the new battle plays";
}

TEST_F(BossSkillFrameworkTest, TheAnnouncementStartsTheSkillOnlyInPlay) {
    constexpr int Blink = 101;
    const Ref<TowerSkillCut> cut = Screens().GetUI<HudTowerGameTop>()->SkillCut();
    Boss().OnSkill(Blink);
    EXPECT_TRUE(cut->IsShow());
    EXPECT_TRUE(SkillInfoShown());

    // A pause holds the cut-in, and the skill after it.
    Battle()->Pause();
    session.Wait(3);
    EXPECT_TRUE(cut->IsShow());
    EXPECT_TRUE(Boss().RunningSkills().empty());
    Battle()->Resume();
    ASSERT_TRUE(session.WaitUntil([] { return !Boss().RunningSkills().empty(); }, 2));
    EXPECT_FALSE(cut->IsShow());
    EXPECT_EQ(Boss().RunningSkills().front()->SkillData().idx, Blink);

    // A row that is not there announces nothing.
    Boss().OnSkill(NoSuchDebuff);
    EXPECT_FALSE(cut->IsShow());
}

TEST_F(BossSkillFrameworkTest, TheLineOnTheTopBarIsTheNewestSkillsUntilThatOneEnds) {
    constexpr int Blink = 102; // a row of its own: the older skill borrows the first
    // The older skill ends under the new one's cut-in, or the new one ends it: either way the line is the new one's.
    for (const int olderSeconds : {3, 30}) {
        const Ref<TestBossSkill> older = Start(Row(AllFortyPercent, olderSeconds));
        older->countered = true;
        session.Wait(2.5);
        Boss().OnSkill(Blink);
        ASSERT_TRUE(session.WaitUntil(
            [] { return !Boss().RunningSkills().empty() && Boss().RunningSkills().front().As<SkillBlink>(); }, 3));
        session.Step();
        EXPECT_FALSE(older);
        EXPECT_TRUE(SkillInfoShown()) << "older skill of " << olderSeconds << " s";

        const Ref<SkillBlink> blink = Boss().RunningSkills().front().As<SkillBlink>();
        ASSERT_TRUE(session.WaitUntil([blink] { return !blink; }, 6));
        EXPECT_FALSE(SkillInfoShown()) << "the newest skill closes its own line";
    }
}

TEST_F(BossSkillFrameworkTest, ASkillAnnouncedByADyingBossNeverStarts) {
    Boss().OnSkill(101);
    Boss().Hit(Boss().Hp().Get());
    EXPECT_EQ(Battle()->State().Get(), State::End);
    session.Wait(2);
    EXPECT_TRUE(Boss().RunningSkills().empty());
    EXPECT_TRUE(Battle()->IsPerfect());
}

TEST(BossSkillHp, IsTheWeightsShareOfTheFullHitPointsTruncated) {
    struct Case {
        int64_t maxHp;
        int weight;
        int64_t expected;
    };
    for (const Case& c : {Case{12345, 10, 1234}, Case{12345, 100, 12345}, Case{99, 5, 4}, Case{19, 5, 0}})
        EXPECT_EQ(MiniGameBossSkillBase::SkillHp(BigInt(c.maxHp), c.weight), BigInt(c.expected))
            << c.maxHp << " at " << c.weight;
    // Worked out in big integers: a product beyond 64 bits still divides right.
    const BigInt huge = BigInt(int64_t{1} << 62) * BigInt(1000);
    EXPECT_EQ(MiniGameBossSkillBase::SkillHp(huge, 50), huge / BigInt(2));
}

} // namespace
