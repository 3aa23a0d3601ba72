/*
 * Turns a wish to press something into finger input, and reports whether the press was made.
 * Screen nodes are polled until they are uncovered and hold still, nodes in the world are dragged
 * into reach first, and cells of a list are wheeled into being. Presses end in one shared step
 * that rests afterwards, so calls in a row keep their pace. Several of the failing paths leave
 * their reason in lastMiss, which the next such miss overwrites.
 */
#include "drive/autoplay/Hand.h"

#include "drive/Finger.h"
#include "drive/Session.h"
#include "drive/Target.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/input/Input.h"
#include "game/ui/UISystem.h"

namespace Drive {

namespace {

/// About three taps a second.
constexpr float PressSeconds = 0.05f;
constexpr double SecondsBetweenTaps = 0.25;
constexpr double PatienceSeconds = 3;
constexpr float StillPixels = 3;

constexpr float DragSeconds = 0.25f;
constexpr float DragRestSeconds = 0.15f;
/// Anything shorter would count as a tap.
constexpr float ShortestDrag = 100;
constexpr Vec2 LongestDrag{600, 1000};
/// Where the hand likes to have what it taps, and where it tries when a side button covers that.
constexpr float Heights[] = {950, 950, 950, 950, 700, 1200, 520};

constexpr int NotchesPerList = 60;

/// A point from which a drag takes hold of the world and ends on the screen.
std::optional<Vec2> GripFor(Vec2 by) {
    constexpr Rect Screen{{}, ScreenSize};
    // Centres the path on the screen: for a drag of 400 down, the grip lies 200 above the middle
    // and the end 200 below.
    const Vec2 ideal = Screen.Center() - by / 2;
    for (const float down : {0, 130, -130, 260, -260})
        for (const float across : {0, 170, -170, 330, -330})
            if (const Vec2 grip = ideal + Vec2{across, down};
                Screen.Contains(grip) && Screen.Contains(grip + by) && !Input::IsOverInterface(grip))
                return grip;
    return std::nullopt;
}

} // namespace

// Searches breadth first, so the match nearest to the top wins. The top itself is not compared,
// and an inactive child hides its whole subtree.
Ref<Node> Below(const Ref<Node>& top, std::string_view name) {
    std::vector<Node*> queue;
    if (top)
        queue.push_back(top.Get());
    for (size_t next = 0; next < queue.size(); ++next)
        for (const auto& child : queue[next]->ChildNodes()) {
            if (!child->IsActive())
                continue;
            if (child->Name() == name)
                return &*child;
            queue.push_back(&*child);
        }
    return nullptr;
}

bool Hand::CanTap(const Ref<Node>& node) {
    return node && node->IsActive() && Finger::Obstacle(*node).empty();
}

bool Hand::TapNow(const Ref<Node>& node) {
    if (!CanTap(node))
        return false;
    TapAt(Input::CenterOf(*node));
    return true;
}

// Looks the target up afresh at each poll, so a node that is replaced while waiting is still
// found; the overload below holds on to one node.
bool Hand::Tap(const Target& target) {
    return TapWhenStill([&] { return target.Find(); }, target.Name());
}

bool Hand::Tap(const Ref<Node>& node) {
    return node && TapWhenStill([&] { return node; }, node->Path());
}

bool Hand::TapWhenStill(const std::function<Ref<Node>()>& find, const std::string& name) {
    Vec2 point;
    std::string obstacle;
    const auto isReady = [&] {
        const Ref<Node> node = find();
        const bool isThere = node && node->IsActive();
        obstacle = isThere ? Finger::Obstacle(*node) : "it is not there";
        // Ready only when the centre has moved less than 3 pixels since the last unobstructed
        // look; point then already holds the newest centre.
        if (obstacle.empty())
            return (std::exchange(point, Input::CenterOf(*node)) - Input::CenterOf(*node)).Length() < StillPixels;
        if (isThere)
            Finger::ScrollTowards(*node);
        return false;
    };
    if (!session.WaitUntil(isReady, PatienceSeconds)) {
        lastMiss = fmt::format("{}: {}", name, obstacle);
        return false;
    }
    TapAt(point);
    return true;
}

// Each height allows one drag, and the repeated 950 lets a far node come in stages: 2600 away
// takes drags of 1000, 1000 and 600.
bool Hand::TapInWorld(const Ref<Node>& node) {
    for (const float height : Heights) {
        if (TapNow(node))
            return true;
        if (!node || !node->IsActive() || !IsEnabled(*node) || Screens().GetOpenPopupCount() > 0)
            return false;
        DragWorld(Vec2{ScreenSize.x / 2, height} - Input::CenterOf(*node));
    }
    if (TapNow(node))
        return true;
    if (node)
        lastMiss = fmt::format("{}: {}", node->Path(), Finger::Obstacle(*node));
    return false;
}

void Hand::DragWorld(Vec2 by) {
    by = {std::clamp(by.x, -LongestDrag.x, LongestDrag.x), std::clamp(by.y, -LongestDrag.y, LongestDrag.y)};
    // A drag under 100 pixels is dropped, so the caller simply moves on to its next height.
    if (const std::optional<Vec2> grip = GripFor(by); grip && by.Length() >= ShortestDrag)
        finger.Drag(*grip, *grip + by, DragSeconds, DragRestSeconds);
}

void Hand::TapAt(Vec2 point) {
    finger.Press(point, PressSeconds);
    Rest(SecondsBetweenTaps);
}

void Hand::Back() {
    finger.Back();
    Rest(SecondsBetweenTaps);
}

bool Hand::TapInList(const Target& list, const std::function<Ref<Node>()>& find) {
    // Up to 60 notches one way, then up to 60 back the other, looking for the cell before each; it
    // gives up early if the list goes away.
    for (const float notch : {-1, 1})
        for (int turned = 0; turned < NotchesPerList && list.Find(); ++turned) {
            if (find())
                return TapWhenStill(find, "a cell of " + list.Name());
            finger.Wheel(Input::CenterOf(*list.Get()), notch);
            Rest(PressSeconds);
        }
    lastMiss = list.Name() + ": it does not hold the cell";
    return false;
}

void Hand::Rest(double seconds) {
    session.Wait(seconds);
}

} // namespace Drive
