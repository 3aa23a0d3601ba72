/*
 * Clamps a value, fills the bar with it and signals changes.
 */
#include "engine/widgets/Slider.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(Slider)

void Slider::OnCreate() {
    // Clamped first, so `SetValue` finds no change and stays silent.
    value = Clamp01(value);
    SetValue(value);
}

void Slider::SetValue(float amount) {
    const float before = std::exchange(value, Clamp01(amount));
    bar->SetFillAmount(value);
    if (value != before)
        OnValueChanged.Emit(value);
}
