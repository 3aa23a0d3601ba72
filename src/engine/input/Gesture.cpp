/*
 * Follows one finger from press to release and tells the widgets what it did. The pressed targets
 * hear of the finger until it lifts, or until a candidate claims the drag, which cancels the
 * press. Targets are held as grips that stay firm only while the node's current showing lasts.
 * Lists are emptied before their handlers are called, so a handler that comes back into the
 * gesture finds it already updated.
 */
#include "engine/input/Gesture.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/HitTest.h"
#include "engine/input/PointerTarget.h"

namespace {

/// How far a finger may wander, in screen pixels, and still be tapping.
constexpr float DragThreshold = 20;

// Does nothing for an empty target. The target is tested again when its name is asked for, because
// it may be gone by then.
template <class... Args>
void Tell(const Ref<PointerTarget>& target, void (PointerTarget::*handler)(const Args&...), const Args&... args) {
    if (target)
        Log::Guarded([&] { return target ? target->GetNode().Path() : "a widget"; },
                     [&] { ((*target).*handler)(args...); });
}

} // namespace

// `target` comes first because the other tests go through it; a default grip is therefore not
// firm.
bool Gesture::Grip::IsFirm() const {
    return target && showing.IsAlive() && target->IsRunning() && HitTest::IsInteractive(target->GetNode());
}

std::vector<Gesture::Grip> Gesture::GripAll(const std::vector<Ref<PointerTarget>>& targets) {
    std::vector<Grip> grips;
    for (const Ref<PointerTarget>& target : targets)
        grips.push_back({target, target->WhileActive()});
    return grips;
}

// Grips are taken before any handler runs. Each is tested again in the loop, since an earlier
// handler may have hidden or locked a later target.
void Gesture::Begin(const Ref<Node>& hit, Vec2 at) {
    start = position = at;
    pressed = GripAll(HitTest::PressTargets(hit));
    candidates = GripAll(HitTest::TargetsFrom(hit));
    for (const Grip& grip : pressed)
        if (grip.IsFirm())
            Tell(grip.target, &PointerTarget::OnPointerDown, PointerEvent{at});
}

// Distance is measured straight from the start, not along the path: 12 across and 16 down make
// exactly 20, which is enough to drag.
void Gesture::Move(const PointerEvent& event) {
    position = event.position;
    DropLostTargets();
    if (dragged.target)
        Tell(dragged.target, &PointerTarget::OnDrag, event);
    else if ((position - start).Length() >= DragThreshold)
        TryToDrag(event);
}

void Gesture::TryToDrag(const PointerEvent& event) {
    const Vec2 travel = position - start;
    const auto taker = std::ranges::find_if(
        candidates, [&](const Grip& grip) { return grip.IsFirm() && grip.target->WantsDrag(travel.Normalized()); });
    // The candidates are kept, so the next move asks them again with its new direction.
    if (taker == candidates.end())
        return;
    dragged = *taker;
    candidates.clear();
    CancelPress();
    // The drag counts from where this move began, so a list neither jumps nor loses one long stroke.
    Tell(dragged.target, &PointerTarget::OnDragBegin, PointerEvent{position - event.delta});
    // If a single move takes the finger from 100 to 130, the drag begins at 100 and this call
    // brings the whole 30.
    Tell(dragged.target, &PointerTarget::OnDrag, event);
}

void Gesture::End(const Ref<Node>& hit, const PointerEvent& event) {
    DropLostTargets();
    EndDrag();
    // Found before the handlers run, so what `OnPointerUp` changes in the tree does not alter what
    // was under the finger. After a drag took over, `pressed` is empty and no click follows.
    const std::vector<Ref<PointerTarget>> under = HitTest::PressTargets(hit);
    for (const Grip& grip : std::exchange(pressed, {})) {
        Tell(grip.target, &PointerTarget::OnPointerUp, event);
        if (grip.IsFirm() && std::ranges::count(under, grip.target) > 0)
            Tell(grip.target, &PointerTarget::OnPointerClick, event);
    }
}

void Gesture::Cancel() {
    CancelPress();
    EndDrag();
}

void Gesture::DropLostTargets() {
    for (const Grip& grip : std::exchange(pressed, {})) {
        if (grip.IsFirm() && grip.target->AcceptsPress())
            pressed.push_back(grip);
        else
            Tell(grip.target, &PointerTarget::OnPointerCancel);
    }
    // Only firmness matters here: a drag goes on even if its target stops accepting presses. With
    // no drag under way, `EndDrag` tells nobody.
    if (!dragged.IsFirm())
        EndDrag();
}

bool Gesture::Holds(const Ref<Node>& hit) const {
    if (dragged.target)
        return hit && hit->IsWithin(dragged.target->GetNode());
    // The pressed targets share one node, so the first can stand for them all.
    return !pressed.empty() && std::ranges::count(HitTest::PressTargets(hit), pressed.front().target) > 0;
}

void Gesture::CancelPress() {
    for (const Grip& grip : std::exchange(pressed, {}))
        Tell(grip.target, &PointerTarget::OnPointerCancel);
}

void Gesture::EndDrag() {
    Tell(std::exchange(dragged, {}).target, &PointerTarget::OnDragEnd, PointerEvent{position});
}
