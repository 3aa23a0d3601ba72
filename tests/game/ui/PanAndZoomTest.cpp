/*
 * Drives a bounded camera with simulated fingers, wheel turns and passing time, and checks where
 * it ends up and how many taps reach a box in the world. The fixture builds one scene holding
 * both, and the box's callback raises the click counter that the tap tests read. Each test sends
 * input, lets time pass and then compares the counter or the camera's height, so the steps between
 * input and check are part of what is tested.
 */
#include "game/ui/PanAndZoom.h"

#include "engine/assets/Assets.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/ui/widgets/ClickCallback.h"
#include "support/WidgetTest.h"

namespace {

using Kind = InputEvent::Kind;

// Half of 1080 by 1920, the portrait shape behind the expected view sizes: 18 units of width go
// with 18 * 1920 / 1080 = 32 units of height.
constexpr Vec2 Centre{540, 960};

class PanAndZoomTest : public WidgetTest {
protected:
    PanAndZoomTest() {
        Assets::AddTemplate("Test/World", R"(<Node>
            <Camera component="PanAndZoom" useBounds="true" boundMinY="-100" boundMaxY="20" boundMinX="-9" boundMaxX="9"/>
            <Box id="thing" component="ClickCallback" size="6" tag="stall" targetTagName="stall"/>
        </Node>)");
        const Ref<Node> world = Assets::InstantiateNow("Test/World", &engine.Scene());
        pan = world->GetComponentInChildren<PanAndZoom>();
        thing = world->Find("thing");
        thing->GetComponent<ClickCallback>()->OnCallback.Subscribe(Owner::Forever(), [this](Vec2) { ++clicks; });
        Step();
    }

    float Height() const { return pan->Position().y; }

    Ref<PanAndZoom> pan;
    Ref<Node> thing;
    int clicks = 0;
};

TEST_F(PanAndZoomTest, OnlyAShortStillUncoveredTapClicks) {
    struct Case {
        float seconds;
        float pixels;
        int clicks;
    };
    pan->AllowMove = false;
    // The first and third taps put the distance limit between 60 and 61 pixels. The second does
    // not move at all and fails on time alone, so the time limit lies between 0.3 and 0.5 seconds.
    for (const Case& tap : {Case{0.3f, 60, 1}, Case{0.5f, 0, 0}, Case{0.1f, 61, 0}}) {
        clicks = 0;
        Send(Kind::Down, Centre);
        StepSeconds(tap.seconds);
        Send(Kind::Up, Centre + Vec2{tap.pixels, 0});
        EXPECT_EQ(clicks, tap.clicks) << tap.seconds << " s, " << tap.pixels << " px";
    }

    Show(R"(<Image size="200" blocksTaps="true"/>)");
    // The last case left the counter at 0, so a click that got through the image would show.
    Tap(Centre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PanAndZoomTest, TwoFingersDrumWithoutLimitsAndDragNothing) {
    Send(Kind::Down, Centre, 0);
    Send(Kind::Down, Centre, 1);
    Send(Kind::Move, Centre + Vec2{0, 100}, 0);
    StepSeconds(1);
    Send(Kind::Up, Centre, 1);
    Send(Kind::Up, Centre + Vec2{0, 100}, 0);
    // One click for each finger, although the press lasted a second and one finger travelled 100
    // pixels, either of which rules out a tap by a single finger.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Height(), 0);

    // Lifted together, they leave the next finger a finger of its own: a long press is no tap.
    Send(Kind::Down, Centre, 0);
    Send(Kind::Down, Centre, 1);
    // Both lifts are posted before one step, so that they are handled together.
    Input::Post({Kind::Up, Centre, 0});
    Input::Post({Kind::Up, Centre, 1});
    Step();
    EXPECT_EQ(clicks, 4);
    Send(Kind::Down, Centre);
    StepSeconds(1);
    Send(Kind::Up, Centre);
    EXPECT_EQ(clicks, 4);
}

TEST_F(PanAndZoomTest, TheWorldFollowsTheFingerAndGlidesOnAtHalfSpeed) {
    Drag({540, 300}, {0, 640}, 10);
    // 640 pixels move the camera 10 units, which is 64 pixels to the unit.
    EXPECT_NEAR(Height(), -10, 0.01f);
    Lift();
    // The drag covered 10 units in 10 steps, so half speed adds 0.5 in the next one.
    EXPECT_NEAR(Height(), -10.5f, 0.01f);

    StepSeconds(2);
    const float rest = Height();
    EXPECT_LT(rest, -14);
    StepSeconds(1);
    // Exact equality is meant: the glide must have stopped, not merely become slow.
    EXPECT_EQ(Height(), rest);
}

TEST_F(PanAndZoomTest, TheWheelRollsTheWorldUnlessAWidgetIsInTheWay) {
    TurnWheel(Centre, -2);
    StepSeconds(1);
    const float lower = Height();
    EXPECT_LT(lower, -5);

    Show(R"(<Image size="200" blocksTaps="true"/>)");
    TurnWheel(Centre, -2);
    StepSeconds(1);
    EXPECT_EQ(Height(), lower);
}

TEST_F(PanAndZoomTest, AFocusIgnoresTapsKeepsToTheBoundsAndReportsItsEnd) {
    int ends = 0;
    pan->FocusPosition({0, 50}, 40);
    pan->OnFoucusEnd = [&] { ++ends; };
    Tap(Centre);
    StepSeconds(3);

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ends, 1);
    // 18 units of width allow a view 32 tall.
    EXPECT_NEAR(pan->cam->size, 16, 0.01f);
    // The view reaches 16 above its centre, so under the upper bound of 20 the centre gets no
    // higher than 20 - 16 = 4, although 50 was asked for.
    EXPECT_NEAR(Height(), 4, 0.01f);
}

TEST_F(PanAndZoomTest, FollowingMayLeaveTheBoundsUntilItEnds) {
    thing->SetPosition({3, 70});
    pan->FollowCameraPos(thing, 10, PanAndZoom::FollowType::OnlyY);
    StepSeconds(3);
    // The height of 70 is far above the bound of 20, and x stays 0 although the box stands at 3,
    // because only y is followed.
    EXPECT_EQ(pan->Position(), (Vec2{0, 70}));

    pan->EndFollow();
    Step();
    // The bounds hold again: with a size of 10 the centre comes back to 20 - 10 = 10.
    EXPECT_NEAR(Height(), 10, 0.01f);
}

} // namespace
