/*
 * Moves the content within its parent by drag, inertia, wheel or direct jump, working in the
 * distance scrolled from the top left. A drag or jump places the content at once, while the wheel
 * only records travel for `LateUpdate`. There a drag has its speed sampled; otherwise `Coast`
 * applies wheel travel, inertia and the spring at the ends. `ReportMove` closes both a jump and a
 * frame, and stays silent if the position has not changed since its last report.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/base/Math.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Axis.h"
#include "engine/widgets/Layout.h"

REGISTER_COMPONENT(ScrollView)

namespace {

/// Takes the content's position to the distance scrolled, and back: scrolling on moves the content left and up.
constexpr Vec2 Forward{-1, 1};

// Rates are per second, of an exponential approach.
constexpr float FrictionRate = 2.5f;
constexpr float EdgeSpringRate = 14;
constexpr float WheelRate = 18;
constexpr float SpeedSamplingRate = 25;

constexpr float WheelPixelsPerNotch = 160;
constexpr float MaxSpeed = 9000;
constexpr float StopSpeed = 10;
/// Above this speed a press stops the list instead of pressing what is passing under it.
constexpr float InterceptSpeed = 400;
constexpr float SnapDistance = 0.5f;
/// How much of a finger's travel the content follows just past its end.
constexpr float EdgeGive = 0.5f;

/// How far the content follows a finger that is `beyond` its end: ever less, and never out of the view.
float Stretch(float beyond, float viewLength) {
    // For a view 400 long and a finger 200 beyond the end, the pull is 100 and the content follows
    // by 100 / 1.25 = 80.
    const float pull = beyond * EdgeGive;
    return viewLength > 0 ? pull / (1 + std::abs(pull) / viewLength) : 0;
}

// The share of the remaining way covered in `seconds`; two short frames cover as much as one of
// their total length.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

} // namespace

void ScrollView::OnCreate() {
    GetNode().clips = true;
    HangContent();
}

void ScrollView::OnDisable() {
    drag.reset();
    velocity = wheelTravel = {};
}

void ScrollView::HangContent() {
    constexpr Vec2 TopLeft{0, 1};
    for (const Axis axis : BothAxes) {
        Rect anchors = content->Anchors();
        Vec2 pivot = content->Pivot();
        if (!Scrolls(axis))
            continue;
        Along(axis, anchors.min) = Along(axis, anchors.max) = Along(axis, pivot) = Along(axis, TopLeft);
        // Read before the anchors change and set again after them, so that the content keeps its
        // size.
        const Vec2 size = content->Size();
        content->SetAnchors(anchors);
        content->SetPivot(pivot);
        content->SetSize(size);
    }
}

Vec2 ScrollView::Scrolled() const {
    return content->AnchoredPosition() * Forward;
}

void ScrollView::SetScrolled(Axis axis, float distance) {
    Vec2 position = content->AnchoredPosition();
    Along(axis, position) = distance * Along(axis, Forward);
    content->SetAnchoredPosition(position);
}

Vec2 ScrollView::Range() const {
    const Vec2 hidden = content->Size() * content->Scale() - View().Size();
    return {std::max(hidden.x, 0.0f), std::max(hidden.y, 0.0f)};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    const Vec2 scrolled = Scrolled();
    // Content that fits has no range and reads as its start: 0 for the left, 1 for the top.
    return {range.x > 0 ? Clamp01(scrolled.x / range.x) : 0, range.y > 0 ? 1 - Clamp01(scrolled.y / range.y) : 1};
}

void ScrollView::SetHorizontalPosition(float normalized) {
    // `Range` reads the content's size, which must already reflect children just added or removed.
    Layout::Rebuild(*content);
    JumpTo(Axis::X, Range().x * Clamp01(normalized));
}

void ScrollView::SetVerticalPosition(float normalized) {
    Layout::Rebuild(*content);
    JumpTo(Axis::Y, Range().y * (1 - Clamp01(normalized)));
}

// `item` must be below the view's node, since the climb to the view stops only there.
void ScrollView::Reveal(const Node& item) {
    HangContent();
    Layout::Rebuild(*content);
    // Worked out below the view, since a screen that is only opening may have no scale yet.
    Affine toView;
    for (const Node* node = &item; node != &View(); node = &*node->Parent())
        toView = node->LocalToParent() * toView;
    const Rect bounds = toView.Apply(item.LocalRect());
    const Rect view = View().LocalRect();

    // How far the item sticks out past the view's end, and how far its start is from the view's
    // start. For an item taller than the view, 200 and 80 scroll by 80, which shows its top. An
    // item above the view has a negative `fromStart` and scrolls back.
    const Vec2 pastEnd{bounds.max.x - view.max.x, view.min.y - bounds.min.y};
    const Vec2 fromStart{bounds.min.x - view.min.x, view.max.y - bounds.max.y};
    for (const Axis axis : BothAxes)
        JumpTo(axis, Along(axis, Scrolled()) + std::min(std::max(Along(axis, pastEnd), 0.0f), Along(axis, fromStart)));
}

void ScrollView::JumpTo(Axis axis, float distance) {
    if (!Scrolls(axis))
        return;
    // The old drag origin no longer fits the content; the next `OnDrag` starts a new one.
    drag.reset();
    Along(axis, velocity) = Along(axis, wheelTravel) = 0;
    SetScrolled(axis, std::clamp(distance, 0.0f, Along(axis, Range())));
    ReportMove();
}

bool ScrollView::InterceptsPress() const {
    return !drag && velocity.Length() > InterceptSpeed;
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

Vec2 ScrollView::ToView(Vec2 screen) const {
    const Vec2 point = Canvas::IsOnScreen(GetNode()) ? screen : Camera::Main()->ScreenToWorld(screen);
    return View().LocalToWorld().Inverse().Apply(point);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    drag = Drag{ToView(event.position), Scrolled()};
    velocity = wheelTravel = {};
    lastFramePosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Code has moved the content under the finger; the drag goes on from there.
    if (!drag)
        OnDragBegin({event.position - event.delta});
    // Measured from where the drag began, not added up per event, so an already stretched position
    // is not stretched again.
    const Vec2 wanted = drag->scrolled + (ToView(event.position) - drag->pointer) * Forward;
    for (const Axis axis : BothAxes) {
        if (!Scrolls(axis))
            continue;
        const float within = std::clamp(Along(axis, wanted), 0.0f, Along(axis, Range()));
        SetScrolled(axis, within + Stretch(Along(axis, wanted) - within, Along(axis, View().Size())));
    }
}

bool ScrollView::OnWheel(float notches) {
    const Axis axis = vertical ? Axis::Y : Axis::X;
    const float range = Along(axis, Range());
    if (!Scrolls(axis) || range == 0 || drag)
        return false;
    const float scrolled = Along(axis, Scrolled());
    float& travel = Along(axis, wheelTravel);
    // The goal includes travel still owed and is clamped before it becomes a distance: at 100
    // scrolled with none owed, one notch up aims for -60, is held at 0 and leaves -100 to travel.
    travel = std::clamp(scrolled + travel - notches * WheelPixelsPerNotch, 0.0f, range) - scrolled;
    velocity = {};
    return true;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0)
        return;
    if (drag) {
        const Vec2 speed = (content->AnchoredPosition() - lastFramePosition) / seconds;
        // Smoothed over frames, so one uneven frame before release does not alone decide the
        // inertia that `Coast` takes over.
        velocity = Lerp(velocity, speed, Approach(SpeedSamplingRate, seconds));
        if (velocity.Length() > MaxSpeed)
            velocity = velocity.Normalized() * MaxSpeed;
    } else {
        for (const Axis axis : BothAxes)
            if (Scrolls(axis))
                Coast(axis, seconds);
    }
    // Saved after `Coast`, which compares it with the next frame's range to notice shrinking.
    lastRange = Range();
    lastFramePosition = content->AnchoredPosition();
    ReportMove();
}

void ScrollView::Coast(Axis axis, float seconds) {
    const float range = Along(axis, Range());
    float scrolled = Along(axis, Scrolled());
    // Both parts of `Forward` square to 1, so the same product turns velocity into scrolling speed
    // here and back at the end.
    float speed = Along(axis, velocity * Forward);
    // Content that has shrunk was not pulled past its end, so it does not spring.
    if (range < Along(axis, lastRange))
        scrolled = std::min(scrolled, range);

    float& travel = Along(axis, wheelTravel);
    // An exponential approach never quite arrives, so a rest below `SnapDistance` is taken whole.
    const float turned = std::abs(travel) < SnapDistance ? travel : travel * Approach(WheelRate, seconds);
    travel -= turned;
    scrolled += turned;

    const float edge = std::clamp(scrolled, 0.0f, range);
    if (const float beyond = scrolled - edge; beyond != 0) {
        // A critically damped spring, solved exactly so that a long frame cannot make it swing.
        const float decay = 1 - Approach(EdgeSpringRate, seconds);
        // Starting at rest 100 past the edge, after 0.05 s the push is 70 and the decay about 0.5,
        // so the content is about 84 past and returning at about 487 a second.
        const float push = (speed + EdgeSpringRate * beyond) * seconds;
        scrolled = edge + (beyond + push) * decay;
        speed = (speed - EdgeSpringRate * push) * decay;
        if (std::abs(scrolled - edge) < SnapDistance && std::abs(speed) < StopSpeed) {
            scrolled = edge;
            speed = 0;
        }
    } else {
        scrolled += speed * seconds;
        speed = std::abs(speed) < StopSpeed ? 0 : speed * (1 - Approach(FrictionRate, seconds));
    }
    SetScrolled(axis, scrolled);
    Along(axis, velocity) = speed * Along(axis, Forward);
}

void ScrollView::ReportMove() {
    // The position is stored before the callbacks run, so a nested call from one of them does not
    // report it again.
    if (std::exchange(reportedPosition, content->AnchoredPosition()) == content->AnchoredPosition())
        return;
    OnContentMoved();
    OnScrolled.Emit(NormalizedPosition());
}
