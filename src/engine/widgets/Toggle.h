#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/reactive/Signal.h"

/// A switch, a check box or a tab. Of the toggles under one `ToggleGroup`, one is on at a time.
class Toggle : public PointerTarget {
public:
    /// Fires for a change made from code too.
    Signal<bool> OnValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetOnSilently(bool value);
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// What a tap does.
    void Click();

private:
    bool on = false;
    bool interactable = true;
    /// Shown while it is on, and while it is off.
    OptionalRef<Node> whenOn;
    OptionalRef<Node> whenOff;
    TEMPLATE_FIELDS(on, interactable, whenOn, whenOff)
};
