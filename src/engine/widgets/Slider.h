#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/reactive/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// A gauge of a value from 0 to 1.
class Slider : public Component {
public:
    Signal<float> OnValueChanged;

    float Value() const { return value; }
    /// Clamped; not-a-number counts as 0.
    void SetValue(float amount);
    Ref<Image> Bar() const { return bar; }

private:
    void OnCreate() override;

    float value = 0;
    Ref<Image> bar;
    TEMPLATE_FIELDS(value, bar)
};
