#pragma once

#include "engine/base/Math.h"
#include "engine/input/Gesture.h"
#include "engine/input/Input.h"

#include <deque>
#include <map>
#include <vector>

/// The engine's side of `Input`: queues the machine's events and hands them to the widgets.
class InputRouter {
public:
    void Post(const InputEvent& event) { queue.push_back(event); }
    /// Starts a frame's input. What cannot share a frame with an earlier event stays queued, with all that follows it.
    void Deliver();

    std::span<const Touch> Touches() const { return touches; }
    Vec2 PointerPosition() const { return touches.empty() ? restingPosition : touches.front().position; }
    bool BackReleased() const { return backReleased; }
    float WheelOverWorld() const { return wheelOverWorld; }

private:
    void AgeTouches();
    bool MustWait(const InputEvent& event);
    void Apply(const InputEvent& event);
    void Press(const InputEvent& event);
    void Move(Touch& touch, Vec2 position);
    void Lift(Touch& touch, const InputEvent& event);
    Touch* FindTouch(int finger);

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::map<int, Gesture> gestures;
    /// Where the pointer is while no finger is down.
    Vec2 restingPosition;
    bool backReleased = false;
    float wheelOverWorld = 0;
};
