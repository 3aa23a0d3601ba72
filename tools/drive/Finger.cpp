/*
 * Plays the pointer by posting events to Input and stepping the session, so that the game handles
 * each event before the next. Reach turns a target into a point: it checks again and again what
 * Obstacle says, scrolls while something is in the way, and waits for the node to settle. The
 * other gestures take points as given and check nothing.
 */
#include "drive/Finger.h"

#include "drive/Failure.h"
#include "drive/Session.h"
#include "drive/Target.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/input/Box.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"

namespace Drive {

namespace {

using Kind = InputEvent::Kind;

constexpr double PatienceSeconds = 5;
/// Less movement than this in a frame is standing still.
constexpr float StillPixels = 0.5f;
constexpr int StillFrames = 2;
/// What bobs or walks never stands still, and is tapped once it has been within reach for this long.
constexpr int RestlessFrames = 60;
/// Far more than a notch scrolls: the wheel is turned every frame and the list lags, so it would overshoot.
constexpr float PixelsPerNotch = 2500;

constexpr Rect Screen{{}, ScreenSize};

std::string BoxInTheWay(const Node& node, Vec2 point) {
    const Ref<Box> box = Input::BoxUnder(point);
    // With no box at the point, only a node that has a box of its own is at fault; one without is
    // not held back by boxes.
    if (!box)
        return node.GetComponent<Box>() ? "it takes no taps" : "";
    // A box inside the node or around it belongs to it, so it does not count as a cover.
    const bool isOwn = box->GetNode().IsWithin(node) || node.IsWithin(box->GetNode());
    return isOwn ? "" : "it is covered by " + box->GetNode().Path();
}

} // namespace

void Finger::ScrollTowards(const Node& node) {
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        const auto list = above->GetComponent<ScrollView>();
        if (!list)
            continue;
        const Rect view = Canvas::ScreenRect(*above).Intersection(Screen);
        const Ref<Node> under = Input::WidgetAt(view.Center());
        // Something else lies over the middle of this list and would get the wheel, so an outer
        // list is tried.
        if (!under || !under->IsWithin(*above))
            continue;
        const Vec2 away = Input::CenterOf(node) - view.Center();
        const float distance = list->vertical ? away.y : -away.x;
        // Within a quarter of the view from its middle is near enough: in a view 800 high, a node
        // less than 200 away is left alone and the next list outwards gets its turn.
        if (std::abs(distance) < (list->vertical ? view.Size().y : view.Size().x) / 4)
            continue;
        Input::Post({.kind = Kind::Wheel, .position = view.Center(), .wheel = distance / PixelsPerNotch});
        // One list is turned per call; outer ones wait until the inner one has brought the node
        // near its middle.
        return;
    }
}

std::string Finger::Obstacle(const Node& node) {
    const Vec2 point = Input::CenterOf(node);
    if (!Screen.Contains(point))
        return fmt::format("it is off screen, at {:.0f} {:.0f}", point.x, point.y);
    const Ref<Node> hit = Input::WidgetAt(point);
    if (!IsEnabled(node))
        return "it is disabled";
    if (!Input::Reaches(node))
        return hit ? "it is covered by " + hit->Path() : "it takes no taps";
    // A widget that was hit is the node's own way in, as Reaches has just held; without one, a box
    // may still lie in between.
    return hit ? "" : BoxInTheWay(node, point);
}

Vec2 Finger::Reach(const Target& target) {
    // A fixed point has nothing to wait for, so it is only checked against the screen.
    if (const auto& point = target.Point()) {
        if (!Screen.Contains(*point))
            Fail("{} is off screen", target.Name());
        return *point;
    }

    Vec2 point;
    std::string obstacle;
    int framesInReach = 0;
    int framesStill = 0;
    const auto isReady = [&] {
        const Ref<Node> node = target.Find();
        if (node)
            obstacle = Obstacle(*node);
        if (!node || !obstacle.empty()) {
            // Both counts must run without a break, so losing the node or its reach starts them
            // again.
            framesInReach = framesStill = 0;
            if (node)
                ScrollTowards(*node);
            return false;
        }
        const Vec2 before = std::exchange(point, Input::CenterOf(*node));
        // Counts checks in a row with hardly any movement: at heights 300, 300.2 and 300.3 the
        // second and third count, which makes two and is enough.
        framesStill = (point - before).Length() < StillPixels ? framesStill + 1 : 0;
        return framesStill >= StillFrames || ++framesInReach >= RestlessFrames;
    };
    // When time runs out while the node is within reach but still moving, its last point is used;
    // failure is for a node out of reach at the last check.
    if (!session.WaitUntil(isReady, PatienceSeconds) && framesInReach == 0)
        Fail("{} cannot be reached: {}", target.Get()->Path(), obstacle);
    return point;
}

void Finger::Press(Vec2 point, float seconds) {
    Input::Post({.kind = Kind::Down, .position = point});
    session.Step();
    session.Wait(seconds);
    Input::Post({.kind = Kind::Up, .position = point});
    session.Step();
}

void Finger::Drag(Vec2 from, Vec2 to, float seconds, float restSeconds) {
    Input::Post({.kind = Kind::Down, .position = from});
    session.Step();
    // At least one frame, so a drag of no length in time still posts a move to its end.
    const int frames = std::max(1, RoundToInt(seconds / Session::FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // The count starts at 1 and ends at `frames`, so with four frames the moves land at a
        // quarter, half, three quarters and exactly on `to`.
        Input::Post({.kind = Kind::Move, .position = Lerp(from, to, static_cast<float>(frame) / frames)});
        session.Step();
    }
    session.Wait(restSeconds);
    Input::Post({.kind = Kind::Up, .position = to});
    session.Step();
}

void Finger::Wheel(Vec2 point, float notches) {
    Input::Post({.kind = Kind::Wheel, .position = point, .wheel = notches});
    session.Step();
}

void Finger::Back() {
    Input::Post({.kind = Kind::Back});
    session.Step();
}

} // namespace Drive
