#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/reactive/Signal.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Pressable.h"

#include <string>

/// Sinks while it is pressed, and is grey while it cannot be.
class Button : public Pressable {
public:
    /// `takeBtn->OnClick.Subscribe(this, [this] { Take(); });`
    Signal<> OnClick;

    /// What a tap does, whether or not the button is interactable.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    /// A `TEMPLATE_ACTION` to send on a click.
    ActionName action;
    TEMPLATE_FIELDS(action)
};
