#pragma once

#include "engine/base/Ref.h"
#include "engine/input/PointerTarget.h"
#include "engine/reactive/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Pressable.h"

/// A switch, a check box or a tab. Of the toggles under one `ToggleGroup`, one is on at a time.
class Toggle : public Pressable {
public:
    /// Fires for a change made from code too. In a group, the one that goes off reports first.
    Signal<bool> OnValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnSilently(bool value) { Set(value, false); }
    /// What a tap does.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }

protected:
    void OnCreate() override;

private:
    void Set(bool value, bool notify);
    void ShowState() const;

    bool on = false;
    /// Shown while it is on, and while it is off.
    OptionalRef<Node> whenOn;
    OptionalRef<Node> whenOff;
    TEMPLATE_FIELDS(on, whenOn, whenOff)
};

/// Makes the toggles below its node exclude each other.
class ToggleGroup : public Component {
public:
    /// Lets a tap switch off the one that is on.
    bool allowSwitchOff = false;

    /// In the order of the tree, without those of a group further down.
    std::vector<Ref<Toggle>> Toggles() const;

private:
    TEMPLATE_FIELDS(allowSwitchOff)
};
