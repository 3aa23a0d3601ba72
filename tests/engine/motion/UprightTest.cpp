/*
 * Turns a wheel to several angles and checks that a label hanging in it stays level on screen
 * while its middle travels round with the wheel.
 */
#include "engine/motion/Upright.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/MotionTest.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace {

// The angle in degrees at which the node's own x axis points in the world, with its parents' turns
// included; 57.29578 converts from radians.
float ScreenTurn(const Node& node) {
    const Vec2 across = node.LocalToWorld().xAxis;
    return std::atan2(across.y, across.x) * 57.29578f;
}

} // namespace

using UprightTest = MotionTest;

/// A label on a turning wheel stays level about its middle, its middle where it was, at every angle the wheel takes.
TEST_F(UprightTest, ALabelOnATurningWheelStaysLevelAboutItsMiddle) {
    // The slot is already turned by -135, and the label is anchored off the cell's middle, so
    // levelling it about a wrong point would shift it.
    const Ref<Node> wheel = Make(R"(
      <Node>
        <Node id="slot" pos="0 200" rotation="-135">
          <Node id="cell" size="180 200" scale="0.7">
            <Upright target="label"/>
            <Node id="label" size="120 48" anchor="bottom" pos="0 12"/>
          </Node>
        </Node>
      </Node>)");
    const Ref<Node> label = wheel->Find("label");
    Step();
    // Taken after a step with the wheel at 0, as the place to rotate from.
    const Vec2 middle = label->LocalToWorld().Apply(label->LocalRect().Center());
    for (const float angle : {0.f, -45.f, -180.f, -290.f, -720.f}) {
        wheel->SetRotation(angle);
        Step();
        EXPECT_NEAR(ScreenTurn(*label), 0, 0.01f) << "the wheel at " << angle;
        const Vec2 now = label->LocalToWorld().Apply(label->LocalRect().Center());
        // The wheel stands at the origin, so turning that first middle by the wheel's angle gives
        // where it must be now.
        const Vec2 expected = Affine::From({}, angle, {1, 1}).Apply(middle);
        EXPECT_LT((now - expected).Length(), 0.01f) << "the wheel at " << angle;
    }
}
