#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

struct PointerEvent {
    /// On the screen.
    Vec2 position;
    Vec2 delta;
};

/// A component that answers the pointer within its node's rectangle. A press goes to the nearest target at or above
/// the widget that was hit. Once the pointer has moved far enough, the nearest target that wants the drag takes over,
/// and the press is cancelled: a list scrolls when it is dragged by one of its buttons.
class PointerTarget : public Component {
public:
    /// False stops taps without answering them, and cancels a press under way.
    virtual bool AcceptsPress() const { return true; }
    /// True takes a press away from the targets below, as a finger stops a spinning list without choosing from it.
    virtual bool InterceptsPress() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press that was not cancelled, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerCancel() {}
    /// After `OnPointerUp`, when the pointer is still on the target.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// False passes the turn on to the targets above.
    virtual bool OnWheel(float /*notches*/) { return false; }
};
