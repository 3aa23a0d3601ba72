#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/reactive/Signal.h"

#include <string>

/// Sinks while it is pressed, and is grey while it cannot be.
class Button : public PointerTarget {
public:
    /// `takeBtn->OnClick.Subscribe(this, [this] { Take(); });`
    Signal<> OnClick;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// What a tap does, whether or not the button is interactable.
    void Click();

private:
    bool interactable = true;
    /// False keeps the colours of a button that is only locked for a moment.
    bool greysOut = true;
    /// The part that sinks; none for a button that is only an area.
    OptionalRef<Node> face;
    /// A `TEMPLATE_ACTION` to send on a click.
    std::string action;
    TEMPLATE_FIELDS(interactable, greysOut, face, action)
};
