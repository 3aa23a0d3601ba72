/*
 * Answers questions about the pointer for the rest of the engine without keeping any state.
 * Touches, wheel and back come from the running engine's router and hold for the current frame.
 * Questions about widgets and boxes walk the node tree anew at each call, so they see its present
 * state.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/input/Box.h"
#include "engine/input/HitTest.h"
#include "engine/input/InputRouter.h"

namespace Input {

namespace {

InputRouter& Router() {
    return Engine::Current().GetInput();
}

// The first finger is the front of the list, the one that has been there longest.
bool FirstFingerIs(Touch::Phase phase) {
    return !Touches().empty() && Touches().front().phase == phase;
}

} // namespace

void Post(const InputEvent& event) {
    Router().Post(event);
}

std::span<const Touch> Touches() {
    return Router().Touches();
}

Vec2 PointerPosition() {
    return Router().PointerPosition();
}

bool PointerWentDown() {
    return FirstFingerIs(Touch::Phase::Began);
}

bool PointerIsDown() {
    // A finger that lifted this frame is still in the list, so having a touch is not enough.
    return !Touches().empty() && !PointerWentUp();
}

bool PointerWentUp() {
    return FirstFingerIs(Touch::Phase::Ended) || FirstFingerIs(Touch::Phase::Cancelled);
}

bool BackReleased() {
    return Router().BackReleased();
}

float WheelOverWorld() {
    return Router().WheelOverWorld();
}

Ref<Node> WidgetAt(Vec2 screen) {
    return HitTest::Topmost(Engine::Current().Root(), screen);
}

Ref<PointerTarget> TargetAt(Vec2 screen) {
    const std::vector<Ref<PointerTarget>> targets = HitTest::PressTargets(WidgetAt(screen));
    return targets.empty() ? nullptr : targets.front();
}

Vec2 CenterOf(const Node& node) {
    return Canvas::ScreenRect(node).Center();
}

bool Reaches(const Node& node) {
    const Vec2 center = CenterOf(node);
    if (!node.IsActive() || !Rect{{}, ScreenSize}.Contains(center))
        return false;
    const Ref<Node> hit = WidgetAt(center);
    // With no widget in the way, a world node without a target of its own counts as reached. A
    // node on a screen canvas or with a target should have been hit itself.
    if (!hit)
        return !Canvas::IsOnScreen(node) && !node.GetComponent<PointerTarget>();

    const std::vector<Ref<PointerTarget>> targets = HitTest::TargetsFrom(hit);
    // An interceptor on another node would take the press, so the node is not reached. A locked
    // hit yields no targets, hence the separate test.
    if (!HitTest::IsInteractive(*hit) || std::ranges::any_of(targets, [&](const Ref<PointerTarget>& target) {
            return target->InterceptsPress() && &target->GetNode() != &node;
        }))
        return false;
    const Node* const answering = targets.empty() ? nullptr : &targets.front()->GetNode();
    // A node with its own target must be the nearest one to answer; a button inside it that covers
    // its middle makes this false.
    if (const Ref<PointerTarget> own = node.GetComponent<PointerTarget>())
        return answering == &node;
    const Ref<PointerTarget> above = node.GetComponentInParents<PointerTarget>();
    // Otherwise the hit may be the node or a descendant, or may share its nearest target, as an
    // icon and a label on one button do.
    return hit->IsWithin(node) || (above && answering == &above->GetNode());
}

Ref<Box> BoxAt(Vec2 world) {
    Ref<Box> best;
    // On equal priority the later box wins: of 1, 3 and 3, all holding the point, the second 3 is
    // returned. The geometry is tested last, only for boxes that could win.
    for (const Ref<Box>& box : Engine::Current().Root().GetComponentsInChildren<Box>())
        if (box->IsRunning() && (!best || box->priority >= best->priority) && HitTest::Covers(box->GetNode(), world))
            best = box;
    return best;
}

Ref<Box> BoxUnder(Vec2 screen) {
    const Ref<Camera> camera = Camera::Main();
    return camera && !IsOverInterface(screen) ? BoxAt(camera->ScreenToWorld(screen)) : nullptr;
}

} // namespace Input
