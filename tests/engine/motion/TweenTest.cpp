/*
 * Checks tweens built in code and tweens declared in templates by stepping the engine and reading
 * the node they move. A chain is only set up when it is built; its calls and movements happen in
 * later steps. The tests follow its timeline, its loops and pauses, and the ways it can end early:
 * by its owner, its target or itself.
 */
#include "engine/motion/Tween.h"

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/motion/Ease.h"
#include "engine/motion/MotionTest.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Time.h"

namespace {

using TweenTest = MotionTest;

TEST(EaseTest, EveryEaseButStepRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, ease] : NamesOf(Ease{})) {
        // Neighbouring samples a thousandth apart may differ by 0.05 at the most; Step is left out
        // because its jump is intended.
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05) << name << " at " << i;
    }
}

TEST_F(TweenTest, StepsRunInOrderAndReadTheirStartWhenTheyBegin) {
    const Ref<Node> node = AddNode();
    std::string calls;
    // Append waits for what came before and Join runs beside it, so the first move takes second 0
    // to 1 and the fade 0 to 2. The call then sets the place to (10, 20), and the last move runs
    // from 2 to 3.
    const Ref<Tween> tween = &Tween::Start(node)
                                  .Call([&] { calls += "a"; })
                                  .Append(Tweens::MoveLocal(node, {10, 0}, 1, Ease::Linear))
                                  .Join(Tweens::Fade(node, 0, 2, Ease::Linear))
                                  .Call([&] { node->SetLocalPosition({10, 20}); })
                                  .Append(Tweens::MoveLocal(node, {0, 0}, 1, Ease::Linear))
                                  .OnComplete([&] { calls += "z"; });
    EXPECT_EQ(calls, "");
    engine.Step(0.5f);
    EXPECT_THAT(node->LocalPosition(), IsAt(5, 0));
    EXPECT_FLOAT_EQ(node->Opacity(), 0.75f);
    // Now at 2.5 s, halfway from (10, 20) to the origin. A start read when the chain was built
    // would give another point.
    engine.Step(2);
    EXPECT_THAT(node->LocalPosition(), IsAt(5, 10));

    // Jumps to the end and ends the tween; the step after it shows that the completion call is not
    // repeated.
    tween->Complete();
    EXPECT_THAT(node->LocalPosition(), IsAt(0, 0));
    EXPECT_FALSE(tween);
    Step();
    EXPECT_EQ(calls, "az");
}

TEST_F(TweenTest, LoopsCarryTheirOvershootAndIgnoreTheTimeScaleWhenAsked) {
    Time::SetScale(0);
    // Turning by 40 over one second, 1.25 s lies a quarter into the second loop: Restart is at 10
    // again, Yoyo is on its way back at 30. The scale of 0 would hold both still if they were not
    // unscaled.
    for (const auto& [mode, midway, last] : {std::tuple{Tween::Loop::Restart, 10, 40}, {Tween::Loop::Yoyo, 30, 0}}) {
        const Ref<Node> node = AddNode();
        int steps = 0;
        Tween::Start(node).Append(Tweens::Rotate(node, 40, 1, Ease::Linear)).Loops(2, mode).Unscaled().OnStep([&] {
            ++steps;
        });
        engine.Step(1.25f);
        EXPECT_FLOAT_EQ(node->Rotation(), midway);
        engine.Step(5);
        EXPECT_FLOAT_EQ(node->Rotation(), last);
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(TweenTest, NothingRunsAfterItsOwnerItsTargetOrItselfHasEnded) {
    const Ref<Node> moved = AddNode();
    Lifetime owner;
    Ref<Tween> killed;
    const auto never = [] { ADD_FAILURE() << "a dead tween went on"; };
    // The owner lasts, but the target is destroyed below, which must end the tween without its
    // completion call.
    Tween::Start(Owner::Forever()).Append(Tweens::Shake(moved, 1, 0.5f)).OnComplete(never);
    Tween::Start(owner).Call([&] { owner.Renew(); }).Call(never);
    // The calls run in a later step, so the reference is already filled when the tween kills
    // itself through it.
    killed = &Tween::Start(Owner::Forever()).Call([&] { killed->Kill(); }).Call(never).OnComplete(never);
    moved->Destroy();
    StepSeconds(1);
    EXPECT_FALSE(killed);
}

TEST_F(TweenTest, ABarPausedAtItsStepWaitsExactlyThereAndThenComesBack) {
    // The odd length makes the turn fall inside a frame. The time left over in that frame must not
    // carry the bar into its way back once the listener has paused it.
    const Ref<Node> bar = Make(
        R"(<Node><TweenAnimation property="offset" to="0 400" seconds="0.31" loops="2" loop="Yoyo" autoPlay="false"/></Node>)");
    const Ref<TweenAnimation> slide = bar->GetComponent<TweenAnimation>();
    int completions = 0;
    slide->OnStep.Subscribe(bar, [&] { slide->Pause(); });
    slide->OnComplete.Subscribe(bar, [&] { ++completions; });
    StepSeconds(1);
    EXPECT_THAT(bar->Offset(), IsAt(0, 0));

    for (int round = 1; round <= 2; ++round) {
        slide->Restart();
        StepSeconds(1);
        EXPECT_THAT(bar->Offset(), IsAt(0, 400));
        // Continues with the second loop, back to the start; Restart in the next round must work
        // after completion too.
        slide->Play();
        StepSeconds(1);
        EXPECT_THAT(bar->Offset(), IsAt(0, 0));
        EXPECT_EQ(completions, round);
    }
}

TEST_F(TweenTest, ATemplateTweenStartsOverAtEachActivation) {
    // With no target given, the tween ends at the authored scale of 2. It shows its start of 0
    // during the delay already, and is done after 0.7 s. The second showing must again aim for 2.
    const Ref<Node> node =
        Make(R"(<Node scale="2"><TweenAnimation property="scale" from="0" delay="0.5" seconds="0.2"/></Node>)");
    for (int showing = 0; showing < 2; ++showing) {
        node->SetActive(true);
        StepSeconds(0.4f);
        EXPECT_THAT(node->Scale(), IsAt(0, 0));
        StepSeconds(0.4f);
        EXPECT_THAT(node->Scale(), IsAt(2, 2));
        node->SetActive(false);
    }
}

} // namespace
