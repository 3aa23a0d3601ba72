/*
 * Checks the state machine that plays tracks, fires events and follows transitions on a node built
 * from template text. A Stagehand on the same node subscribes to the animator and records what it
 * is told, with "+" for entering a state and "-" for leaving it. Tests build a node, drive it with
 * Play, parameters and time steps, then compare that record and the pose of the node's parts.
 * Reading the record also empties it, so each check covers what happened since the previous one.
 */
#include "engine/motion/Animator.h"

#include "engine/base/ContentError.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/motion/MotionTest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "support/ExpectedErrors.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Behaves as a screen does, and writes down what its animator tells it.
struct Stagehand : Component {
    // The state to play at each enabling; left empty, the animator starts by itself in its default
    // state.
    std::string opening;
    TEMPLATE_FIELDS(opening)
    std::vector<std::string> heard;

    void OnCreate() override {
        const Ref<Animator> animator = GetComponent<Animator>();
        animator->OnStateEnter.Subscribe(this, [this](const std::string& state) { heard.push_back("+" + state); });
        animator->OnStateExit.Subscribe(this, [this](const std::string& state) {
            heard.push_back("-" + state);
            // Hides the node from inside the animator's own notification. The animator must stop
            // there: Init, which follows Hide, is not entered until the node is shown again.
            if (state == "Hide")
                SetActive(false);
        });
    }
    void OnEnable() override {
        if (!opening.empty())
            GetComponent<Animator>()->Play(opening);
    }
    // Template events call this by name, so their arguments land in the same list as state changes
    // and their order can be compared.
    void Note(const std::string& text) { heard.push_back(text); }
    TEMPLATE_ACTION(Note)
};
REGISTER_COMPONENT(Stagehand)

const std::string ScreenMotion = R"(
    <Animator>
      <State name="Init" next="Show"/>
      <State name="Show" next="Idle"><Track target="panel" property="scale" keys="0: 0.5 | 0.25: 1" ease="OutBack"/></State>
      <State name="Idle"/>
      <State name="Hide" next="Init"><Track property="opacity" keys="0: 1 | 0.1: 0"/></State>
    </Animator>
    <Node id="panel"/>)";

class AnimatorTest : public MotionTest {
protected:
    // Creating the node also enables it, so an opening state has been asked for before this
    // returns. The hand stays empty when the children hold no Stagehand.
    void Build(const std::string& children) {
        node = Make("<Node>" + children + "</Node>");
        animator = node->GetComponent<Animator>();
        hand = node->GetComponent<Stagehand>();
    }
    // The part's rotation of 7 is the authored value a test expects back once a track lets go of
    // it.
    void BuildStates(const std::string& states) {
        Build(R"(<With component="Stagehand"/><Animator>)" + states + R"(</Animator><Image id="part" rotation="7"/>)");
    }
    std::vector<std::string> Heard() { return std::exchange(hand->heard, {}); }

    Ref<Node> node;
    Ref<Animator> animator;
    Ref<Stagehand> hand;
};

TEST_F(AnimatorTest, AScreenLeavesItsDefaultStateOnceAtEveryShowing) {
    const std::string playsShow = R"(<With component="Stagehand" opening="Show"/>)";
    // The component may come before or after the animator, and may ask for Show, for nothing or
    // for the default state. All four must give the same course, so the outcome cannot hang on
    // which of the two is enabled first.
    for (const std::string& children :
         {playsShow + ScreenMotion, ScreenMotion + playsShow, R"(<With component="Stagehand"/>)" + ScreenMotion,
          R"(<With component="Stagehand" opening="Init"/>)" + ScreenMotion}) {
        SCOPED_TRACE(children);
        Build(children);
        // The second round shows the node again after Hide switched it off, with its opacity left
        // at 0.
        for (int showing = 0; showing < 2; ++showing) {
            node->SetActive(true);
            EXPECT_THAT(node->Find("panel")->Scale(), IsAt(0.5, 0.5)) << "it may be drawn before its first step";
            EXPECT_EQ(node->Opacity(), 1);
            // The pose is applied on showing, but listeners are told only in the next step. Init
            // has no length, so that one step enters it, leaves it and enters Show.
            EXPECT_THAT(Heard(), ElementsAre());
            Step();
            EXPECT_THAT(Heard(), ElementsAre("+Init", "-Init", "+Show"));
            EXPECT_THAT(node->Find("panel")->Scale(), IsAt(0.5, 0.5));

            // 0.3 seconds outlast the 0.25 of Show, so Idle is reached; 0.2 seconds then outlast
            // the 0.1 of Hide.
            StepSeconds(0.3f);
            animator->Play("Hide");
            StepSeconds(0.2f);
            EXPECT_THAT(Heard(), ElementsAre("-Show", "+Idle", "-Idle", "+Hide", "-Hide"));
            EXPECT_FALSE(node->IsActive());
            EXPECT_EQ(node->Opacity(), 0) << "the last pose of Hide must not snap back";
        }
    }
}

TEST_F(AnimatorTest, AListenerMayPlayOrShowTheScreenAgain) {
    Build(R"(<With component="Stagehand" opening="Show"/>)" + ScreenMotion);
    std::vector<std::string> updated;
    animator->OnStateUpdate.Subscribe(hand, [&](const std::string& state, float) { updated.push_back(state); });
    Lifetime once;
    // Leaves Show while its entry is still being announced. Show therefore gets no update in that
    // step, and Hide is the one state reported.
    animator->OnStateEnter.Subscribe(once, [&](const std::string& state) {
        if (state == "Show")
            animator->Play("Hide");
    });
    animator->OnStateExit.Subscribe(once, [&](const std::string& state) {
        if (state != "Hide")
            return;
        // Ends both extra listeners before the node is shown again. Otherwise the next entry into
        // Show would play Hide once more and the cycle would not end.
        once.Renew();
        // The Stagehand subscribed earlier and has already switched the node off in this same
        // notification; this switches it back on, and the animator must begin again from Init.
        node->SetActive(true);
    });

    Step();
    EXPECT_THAT(updated, ElementsAre("Hide"));
    StepSeconds(0.6f);
    EXPECT_THAT(Heard(), ElementsAre("+Init", "-Init", "+Show", "-Show", "+Hide", "-Hide", "+Init", "-Init", "+Show",
                                     "-Show", "+Idle"));
}

TEST_F(AnimatorTest, TracksEaseHoldAndGiveBackWhatTheyBorrowed) {
    BuildStates(R"(<State name="Rest"/><State name="Stay" keepPose="true"/>
        <State name="Move">
          <Track target="part" property="rotation" keys="0: 0 | 1: 40 | 2: 80 InQuad"/>
          <Track target="part" property="active" keys="0: true | 1: false"/>
          <Track target="absent" optional="true" property="offset" keys="0: 1 2"/>
        </State>)");
    const Ref<Node> part = node->Find("part");
    // The start time is a share of the state's length, here 2 seconds from the last key. 0.25
    // means 0.5 s, halfway from 0 to 40, so 20. 0.75 means 1.5 s, halfway through the eased part,
    // where InQuad gives a quarter of 40, so 50. 3 lies past the end and holds 80.
    for (const auto& [time, degrees, active] : {std::tuple{0.25f, 20, true}, {0.75f, 50, false}, {3, 80, false}}) {
        animator->Play("Move", time);
        Step();
        EXPECT_FLOAT_EQ(part->Rotation(), degrees);
        EXPECT_EQ(part->IsActive(), active);
    }
    StepSeconds(1);
    // Time runs on past the end: one more second is half of the length, so 3 becomes 3.5.
    EXPECT_NEAR(animator->NormalizedTime(), 3.5, 0.01);

    // A state that keeps the pose leaves the borrowed values alone; Rest gives back the authored
    // rotation and active flag, even though Stay came between.
    animator->Play("Stay");
    Step();
    EXPECT_EQ(part->Rotation(), 80);
    animator->Play("Rest");
    Step();
    EXPECT_EQ(part->Rotation(), 7);
    EXPECT_TRUE(part->IsActive());
}

TEST_F(AnimatorTest, TransitionsWaitForAllTheirConditions) {
    BuildStates(R"(<State name="A" seconds="1"><Transition to="B" trigger="go" exitTime="0.5"/></State>
        <State name="B"><Transition to="A" parameter="count" above="2"/></State>
        <State name="Alarm"><Transition to="B" parameter="ringing" equals="false"/></State>
        <Transition to="Alarm" parameter="ringing"/>)");
    // The trigger is set early and must be remembered until the exit time, half of A's one second.
    // At 0.4 s A still holds; at 0.6 s it gives way to B. A count of 2 does not count as above 2,
    // so B stays until it is 3.
    animator->SetTrigger("go");
    StepSeconds(0.4f);
    EXPECT_EQ(animator->CurrentState(), "A");
    animator->SetInteger("count", 2);
    StepSeconds(0.2f);
    EXPECT_EQ(animator->CurrentState(), "B");
    animator->SetInteger("count", 3);
    StepSeconds(2);
    EXPECT_EQ(animator->CurrentState(), "A") << "the trigger was used up";

    Heard();
    animator->SetBool("ringing", true);
    // The transition outside the states applies from any of them, yet must not enter Alarm again
    // while it is already there.
    Step(5);
    animator->SetBool("ringing", false);
    // One step goes through two transitions: Alarm to B, and then on to A because count is still
    // 3.
    Step();
    EXPECT_THAT(Heard(), ElementsAre("-A", "+Alarm", "-Alarm", "+B", "-B", "+A"));
}

TEST_F(AnimatorTest, EventsFireOnceEachLoopHoweverLongTheFrame) {
    // The events are listed out of time order on purpose; they must fire by their time, not by
    // their place.
    BuildStates(R"(<State name="Work" seconds="1" loop="true" speedParameter="pace">
        <Event at="0.6" action="Note" argument="late"/><Event at="0" action="Note" argument="first"/></State>)");
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("+Work", "first"));
    animator->SetFloat("pace", 2);
    // At pace 2 this one frame covers 2.2 loops, passing 0.6, the start of the second loop, 1.6
    // and the start of the third.
    engine.Step(1.1f);
    EXPECT_THAT(Heard(), ElementsAre("late", "first", "late", "first"));
    // Starting at 0.5 skips the event at 0. A tenth of a second at pace 2 then reaches 0.7 and
    // passes 0.6.
    animator->Play("Work", 0.5f);
    StepSeconds(0.1f);
    EXPECT_THAT(Heard(), ElementsAre("-Work", "+Work", "late"));
}

TEST_F(AnimatorTest, ASkinOutlastsASpriteTrack) {
    BuildStates(
        R"(<State name="Blink" seconds="0.1" next="Rest"><Track target="part" property="sprite" keys="0: Icon/Moon"/></State>
        <State name="Rest"/><Skin name="Royal"><Wear target="part" sprite="Icon/Crown"/></Skin>)");
    const Ref<Image> part = node->GetComponentInChildren<Image>();
    animator->SetSkin("Royal");
    Step();
    EXPECT_EQ(part->GetSprite().Key(), "Icon/Moon");
    // Blink has ended and returned the sprite it borrowed, which must be the one the skin put on
    // and not the one from before the skin.
    StepSeconds(0.2f);
    EXPECT_EQ(part->GetSprite().Key(), "Icon/Crown");
}

TEST_F(AnimatorTest, MistakesAreReportedAndHangNothing) {
    // These are refused while building: an unknown next state, keys out of time order, two numbers
    // where opacity takes one, and a track without keys.
    for (const char* states : {R"(<State name="A" next="Nowhere"/>)",
                               R"(<State name="A"><Track property="scale" keys="1: 1 | 0: 2"/></State>)",
                               R"(<State name="A"><Track property="opacity" keys="0: 1 2"/></State>)",
                               R"(<State name="A"><Track property="scale"/></State>)"})
        EXPECT_THROW(BuildStates(states), ContentError) << states;

    const ExpectedErrors log;
    // Both states have no length and lead to each other, so following them without limit would
    // never finish the step. Each faulty track is reported once, however often its state comes
    // round.
    BuildStates(R"(<State name="A" next="B"><Track target="absent" property="scale" keys="0: 1"/></State>
        <State name="B" next="A"><Track property="fill" keys="0: 1"/></State>)");
    animator->Play("C");
    Step();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("absent"), HasSubstr("no image"), HasSubstr("no state \"C\"")));
}

} // namespace
