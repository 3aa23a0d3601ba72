/*
 * Turns the queue of raw events into touches that change at most once per frame between pressed,
 * held and lifted, and drives one gesture per finger. Each frame first ages the touches and drops
 * lost targets, then applies events until one has to wait. A lifted touch stays listed for the
 * rest of its frame, while its gesture is erased at once.
 */
#include "engine/input/InputRouter.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"

namespace {

using Kind = InputEvent::Kind;
using Phase = Touch::Phase;

bool IsOver(const Touch& touch) {
    return touch.phase == Phase::Ended || touch.phase == Phase::Cancelled;
}

void TurnWheel(const InputEvent& event) {
    bool taken = false;
    // Targets are asked from the nearest up until one takes the wheel. Each is tested again
    // because an earlier handler may have destroyed it.
    for (const Ref<PointerTarget>& target : HitTest::TargetsFrom(Input::WidgetAt(event.position)))
        if (target && !taken)
            Log::Guarded([&] { return target->GetNode().Path(); }, [&] { taken = target->OnWheel(event.wheel); });
}

} // namespace

void InputRouter::Deliver() {
    backReleased = false;
    wheelOverWorld = 0;
    AgeTouches();
    for (auto& [finger, gesture] : gestures)
        gesture.DropLostTargets();

    // Stops at the first event that must wait, even if later ones could go ahead, so the order of
    // events is kept.
    while (!queue.empty() && !MustWait(queue.front())) {
        const InputEvent event = queue.front();
        // Taken off the queue before it is applied, because `Press` may put it back at the front.
        queue.pop_front();
        Apply(event);
    }
}

void InputRouter::AgeTouches() {
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) {
        touch.phase = Phase::Stationary;
        touch.delta = {};
    }
}

// Down, Move and Up queued together take two frames: Down in the first, where the touch is still
// `Began`, then Move and Up in the second. A new Down likewise waits while the finger's last touch
// is over. The wheel does not wait for a finger.
bool InputRouter::MustWait(const InputEvent& event) {
    if (event.kind == Kind::Back)
        return backReleased;
    const Touch* const touch = FindTouch(event.finger);
    return event.kind != Kind::Wheel && touch && (touch->phase == Phase::Began || IsOver(*touch));
}

void InputRouter::Apply(const InputEvent& event) {
    Touch* const touch = FindTouch(event.finger);
    switch (event.kind) {
    case Kind::Down: return Press(event);
    case Kind::Move:
        // Kept up to date without a touch too, so a hovering mouse has a position.
        restingPosition = event.position;
        if (touch)
            Move(*touch, event.position);
        return;
    case Kind::Up:
    case Kind::Cancel:
        if (touch)
            Lift(*touch, event);
        return;
    case Kind::Wheel:
        if (Input::IsOverInterface(event.position))
            TurnWheel(event);
        else
            wheelOverWorld += event.wheel;
        return;
    case Kind::Back: backReleased = true; return;
    }
}

void InputRouter::Press(const InputEvent& event) {
    // A finger that is down already was lifted where the machine could not see it.
    if (Touch* const stale = FindTouch(event.finger)) {
        Lift(*stale, {.kind = Kind::Cancel, .finger = event.finger});
        // The stale touch is now `Cancelled`, so `MustWait` holds this event until the next frame.
        // At the front it stays ahead of what came after it.
        queue.push_front(event);
        return;
    }
    touches.push_back({event.finger, Phase::Began, event.position});
    restingPosition = event.position;

    const Ref<Node> hit = Input::WidgetAt(event.position);
    // A second finger on something already held gets a gesture with no targets, so one widget is
    // not pressed twice.
    const bool taken = std::ranges::any_of(gestures, [&](const auto& other) { return other.second.Holds(hit); });
    gestures[event.finger].Begin(taken ? nullptr : hit, event.position);
}

void InputRouter::Move(Touch& touch, Vec2 position) {
    const Vec2 delta = position - touch.position;
    // Returning here leaves a finger that did not move `Stationary`.
    if (delta == Vec2{})
        return;
    touch.phase = Phase::Moved;
    touch.position = restingPosition = position;
    // Several moves in one frame add up: 5 and then 3 give a delta of 8, while the gesture hears
    // of each one separately.
    touch.delta += delta;
    gestures[touch.finger].Move({position, delta});
}

void InputRouter::Lift(Touch& touch, const InputEvent& event) {
    if (event.kind == Kind::Cancel) {
        touch.phase = Phase::Cancelled;
        gestures[touch.finger].Cancel();
    } else {
        // Covers the last stretch up to the lifting point, which may still start a drag. It must
        // come before `Ended`, as it can set the phase to `Moved`.
        Move(touch, event.position);
        touch.phase = Phase::Ended;
        gestures[touch.finger].End(Input::WidgetAt(event.position), {event.position});
    }
    gestures.erase(touch.finger);
}

// The pointer leads into `touches`, so it holds only until a touch is added or erased.
Touch* InputRouter::FindTouch(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}
