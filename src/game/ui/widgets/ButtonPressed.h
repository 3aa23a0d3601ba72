#pragma once

#include "engine/base/Callback.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Pressable.h"

#include <string_view>

/// A button that fires once for a tap, and again and again while it is held: `<Button class="ButtonPressed"/>`.
class ButtonPressed : public Pressable {
public:
    Callback<> OnPressed;

    /// Also plays "Normal" or "Disabled", when the node has an animator.
    void SetInteractable(bool value);
    /// Ends the hold without firing.
    void OnCancel();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel() override { OnCancel(); }

private:
    void Update() override;
    void Fire();
    void Show(std::string_view state) const;

    /// Seconds since the press or its last repeat.
    float deltaTime = 0;
    int pressedCnt = 0;

    float click_interval = 0.5f;
    TEMPLATE_FIELDS(click_interval)
};
