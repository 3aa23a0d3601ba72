#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

/// What buttons of every kind share: a face that sinks under the finger and springs back, and a lock that turns them
/// grey. A class that overrides one of these hooks calls it too.
class Pressable : public PointerTarget {
public:
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }

    bool AcceptsPress() const override { return interactable; }
    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerCancel() override { SetPressed(false); }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void SetPressed(bool value);
    Routine Sink();
    Routine SpringBack();
    void SetDepth(float value);
    void Settle();

    /// The face as it is when nothing presses it.
    struct Rest {
        Vec2 offset;
        Vec2 scale;
    };

    bool pressed = false;
    /// 1 is fully sunk; the spring overshoots below 0.
    float depth = 0;
    std::optional<Rest> rest;
    Lifetime motion;

    bool interactable = true;
    /// False keeps the colours of a button that is only locked for a moment.
    bool greysOut = true;
    /// The part that sinks; none for a button that is only an area.
    OptionalRef<Node> face;
    TEMPLATE_FIELDS(interactable, greysOut, face)
};
