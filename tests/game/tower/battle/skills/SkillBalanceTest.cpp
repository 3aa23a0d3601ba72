/*
 * Runs the boss's balance skill in a real battle and checks the plank's swing, its answer to taps,
 * and the verdict at the time-out. SetUp has the boss start the skill and copies the row that
 * gives its limits. Tests then use SetMotion to put the plank in an exact state, because its
 * natural swing would not give repeatable angles. The verdict shows in the battle's perfect flag
 * and in the face shown, and the skill stays a while after it.
 */
#include "game/tower/battle/skills/SkillBalance.h"

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/skills/SkillBlink.h"
#include "game/ui/UISystem.h"
#include "support/GameTest.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Kestovan;
using State = MiniGameTower::TowerState;

constexpr int Balance = 301; // 6 s on the gentle plank

class SkillBalanceTest : public GameTest {
protected:
    void SetUp() override {
        Play("include setup/tower.play\n skip-tutorials");
        Play("tower-tickets 5\n tower-battle 7\n until tower-state == \"playing\" within 8\n gone PopupTowerCountDown "
             "within 3");
        Battle()->Boss()->InitSkill<SkillBalance>(Balance);
        // A fatal failure here ends SetUp and keeps the test body from running, so the tests can
        // use the skill without checking it again.
        ASSERT_TRUE(session.WaitUntil([] { return !Battle()->Boss()->RunningSkills().empty(); }, 2));
        skill = Battle()->Boss()->RunningSkills().front().As<SkillBalance>();
        ASSERT_TRUE(skill);
        row = *Tables::GetTable<TowerMonsterBallanceSkill>()->GetData(1);
    }

    static Ref<MiniGameTower> Battle() { return TowerBattle(); }
    // Face 3 is up after a cleared plank and face 2 after a failed one.
    bool Face(int i) const { return skill->GetNode().Find("face" + std::to_string(i))->IsActiveSelf(); }

    Ref<SkillBalance> skill;
    TowerMonsterBallanceSkillData row;
};

// Magnitudes are compared because the first swing may go either way. Speed gets a margin as
// acceleration has already worked on it, while the acceleration itself must still match the row
// exactly.
TEST_F(SkillBalanceTest, ItStartsFromItsRowWithinTheFirstSwing) {
    EXPECT_EQ(skill->SuccessAngle(), row.successAngle);
    // A frame or two of swing may have passed since.
    EXPECT_LE(std::abs(skill->EulerAngle()), row.firstAngle + 1);
    EXPECT_NEAR(std::abs(skill->AngularSpeed()), row.firstAngularSpeed, 0.5f);
    EXPECT_EQ(std::abs(skill->AngularAccel()), row.firstAngularAccel);
}

TEST_F(SkillBalanceTest, ATapOnTheLeftHalfLiftsTheLeftEndTheRightHalfTheRightAndTheSwingIsBounded) {
    struct Case {
        float x;
        float sign;
    };
    // The middle column of a screen 1080 wide is the left half's.
    for (const Case& test : std::vector<Case>{{0, 1}, {540, 1}, {541, -1}, {1079, -1}}) {
        // Starting from rest, a single tap leaves exactly one theta of speed and acceleration.
        // Without this reset the taps of earlier cases would add up.
        skill->SetMotion(0, 0, 0);
        skill->Click({test.x, 900});
        EXPECT_EQ(skill->AngularSpeed(), test.sign * row.angularSpeedTheta) << test.x;
        EXPECT_EQ(skill->AngularAccel(), test.sign * row.angularAccelTheta) << test.x;
    }
    skill->SetMotion(0, 0, 0);
    // Twenty taps on one side are meant to overshoot both limits, so exact equality shows the
    // clamp. No step runs in between, so the swing adds nothing.
    for (int i = 0; i < 20; ++i)
        skill->Click({100, 900});
    EXPECT_EQ(skill->AngularSpeed(), row.maxAngularSpeed);
    EXPECT_EQ(skill->AngularAccel(), row.maxAngularAccel);

    // Held at its bound the plank stays there, its speed clamped, until taps turn it back.
    skill->SetMotion(row.maxAngle, row.maxAngularSpeed, row.maxAngularAccel);
    session.Wait(0.5);
    EXPECT_EQ(skill->EulerAngle(), row.maxAngle);
    EXPECT_EQ(skill->AngularSpeed(), row.maxAngularSpeed);
}

// With a speed of 5 the plank would leave angle 0 if the pause did not hold it, and the tap on the
// left would raise that speed.
TEST_F(SkillBalanceTest, APauseHoldsThePlankItsClockAndItsTaps) {
    skill->SetMotion(0, 5, 0);
    Battle()->Pause();
    const float timer = skill->Timer();
    session.Wait(1);
    skill->Click({100, 900});
    EXPECT_EQ(skill->EulerAngle(), 0);
    EXPECT_EQ(skill->Timer(), timer);
    EXPECT_EQ(skill->AngularSpeed(), 5);
}

TEST_F(SkillBalanceTest, OnTheBandsEdgeThePlankShowsRedYetIsClearedAndItsFaceShowsBeforeItGoes) {
    session.Wait(5.5);
    // Half a second before the 6 s time-out the plank is laid on the edge with no speed or
    // acceleration, so it is still there when judged. The edge counts as inside for the verdict
    // but not for the colour.
    skill->SetMotion(row.successAngle, 0, 0);
    session.Step();
    EXPECT_EQ(skill->GetNode().Find("balanceBar")->GetComponent<SpriteRenderer>()->color,
              Config::GetTextColor("Default_Red"));
    ASSERT_TRUE(session.WaitUntil([this] { return skill->IsChecked(); }, 1));
    EXPECT_TRUE(Battle()->IsPerfect());
    EXPECT_TRUE(Face(3));
    EXPECT_FALSE(Face(1) || Face(2));

    // It shows its result for 1.5 s, paused or not, then goes and the boss forgets it.
    Battle()->Pause();
    // The waits total 1.7 s, with the skill present at 1.3 s and gone by the end.
    session.Wait(1.3);
    EXPECT_TRUE(skill);
    session.Wait(0.4);
    EXPECT_FALSE(skill);
    EXPECT_TRUE(Battle()->Boss()->SkillObjList().empty());
}

TEST_F(SkillBalanceTest, JustOutsideTheBandAtTheTimeOutItFails) {
    session.Wait(5.5);
    // The other side of the edge: 0.01 beyond the band is enough to fail. The negative angle also
    // shows that the band reaches both ways.
    skill->SetMotion(-row.successAngle - 0.01f, 0, 0);
    ASSERT_TRUE(session.WaitUntil([this] { return skill->IsChecked(); }, 1));
    EXPECT_FALSE(Battle()->IsPerfect());
    EXPECT_TRUE(Face(2));
    EXPECT_FALSE(Face(3));
}

TEST_F(SkillBalanceTest, ANewSkillThatEndsItWhileItShowsItsFaceLeavesTheFailureStanding) {
    session.Wait(5.5);
    skill->SetMotion(-row.successAngle - 1, 0, 0);
    ASSERT_TRUE(session.WaitUntil([this] { return skill->IsChecked(); }, 1));
    // The line is looked up on the boss, not on the skill, so it can still be checked after the
    // skill has gone.
    const Ref<Node> debuffLine = Battle()->Boss()->GetNode().Find("feedbackDebuffObj");
    ASSERT_TRUE(debuffLine->IsActiveSelf()) << "the boss gloats with the debuff's line";

    // The boss's next threshold comes while the plank still shows its face.
    constexpr int Blink = 101;
    // Starting a second skill ends the one still showing its face. It was already judged, so this
    // must not count as a counter: the debuff line stays up and the perfect flag stays false.
    Battle()->Boss()->InitSkill<SkillBlink>(Blink);
    session.Step();
    EXPECT_FALSE(skill);
    EXPECT_TRUE(debuffLine->IsActiveSelf()) << "no cheer of a countered skill over the failure";
    EXPECT_FALSE(Battle()->IsPerfect());
}

} // namespace
