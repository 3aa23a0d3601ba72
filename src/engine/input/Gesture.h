#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Node.h"

#include <vector>

/// What one finger does to the widgets between going down and lifting: a press, which may turn into a drag.
class Gesture {
public:
    /// `hit` is the widget under the finger, if any.
    void Begin(const Ref<Node>& hit, Vec2 position);
    void Move(const PointerEvent& event);
    void End(const Ref<Node>& hit, const PointerEvent& event);
    void Cancel();
    /// Lets go of the targets that were hidden or locked since the finger went down.
    void DropLostTargets();
    /// Whether a press on `hit` would go to something that this gesture holds.
    bool Holds(const Ref<Node>& hit) const;

private:
    /// A target for one showing of its node.
    struct Grip {
        Ref<PointerTarget> target;
        Owner showing;

        bool IsFirm() const;
    };

    static std::vector<Grip> GripAll(const std::vector<Ref<PointerTarget>>& targets);
    void TryToDrag(const PointerEvent& event);
    void CancelPress();
    void EndDrag();

    Vec2 start;
    Vec2 position;
    std::vector<Grip> pressed;
    /// Those that may yet take the gesture over as a drag, nearest first.
    std::vector<Grip> candidates;
    Grip dragged;
};
