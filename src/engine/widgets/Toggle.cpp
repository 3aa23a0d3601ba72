/*
 * Flips a switch and keeps its group exclusive. A tap goes through `Click` to `Set`, which stores
 * the state, shows it, switches the others off and signals last.
 */
#include "engine/widgets/Toggle.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Pressable.h"

REGISTER_COMPONENT(Toggle)
REGISTER_COMPONENT(ToggleGroup)

void Toggle::OnCreate() {
    Pressable::OnCreate();
    ShowState();
}

void Toggle::Click() {
    const Ref<ToggleGroup> group = GetNode().GetComponentInParents<ToggleGroup>();
    // In a group, a tap on the toggle that is on does nothing unless `allowSwitchOff` is set;
    // `SetOn(false)` is not held to this.
    if (!on || !group || group->allowSwitchOff)
        SetOn(!on);
}

void Toggle::Set(bool value, bool notify) {
    if (std::exchange(on, value) == value)
        return;
    ShowState();
    // The loop tests `on` again for each toggle, as a listener of one just switched off may have
    // changed it.
    if (const Ref<ToggleGroup> group = GetNode().GetComponentInParents<ToggleGroup>(); group && value)
        for (const Ref<Toggle>& other : group->Toggles())
            if (other && other != this && on)
                other->Set(false, notify);
    // A listener of the others may have switched this one back, and has then been told so.
    if (notify && on == value)
        OnValueChanged.Emit(value);
}

void Toggle::ShowState() const {
    if (whenOn)
        whenOn->SetActive(on);
    if (whenOff)
        whenOff->SetActive(!on);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> toggles = GetNode().GetComponentsInChildren<Toggle>();
    // Drops toggles whose nearest group is another one.
    std::erase_if(toggles, [this](const Ref<Toggle>& toggle) {
        return toggle->GetNode().GetComponentInParents<ToggleGroup>() != this;
    });
    return toggles;
}
