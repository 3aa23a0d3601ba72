#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"

/// A field for a number, typed on keys of its own.
class Keypad : public Component {
public:
    const std::string& Typed() const { return display->GetText(); }
    void Clear() const { display->SetText(""); }

private:
    void OnCreate() override;

    Ref<Text> display;
    /// Each types its own label.
    std::vector<Ref<Button>> keys;
    Ref<Button> clearKey;
    TEMPLATE_FIELDS(display, keys, clearKey)
};
