/*
 * Wires the keys so that each tap appends that key's label to the display, whose text is the only
 * record of what was typed.
 */
#include "game/ui/cheats/Keypad.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"

REGISTER_COMPONENT(Keypad)

void Keypad::OnCreate() {
    for (const Ref<Button>& key : keys) {
        const Ref<Text> label = key->GetNode().GetComponentInChildren<Text>();
        key->OnClick.Subscribe(this, [this, label] { display->SetText(Typed() + label->GetText()); });
    }
    clearKey->OnClick.Subscribe(this, [this] { Clear(); });
}
