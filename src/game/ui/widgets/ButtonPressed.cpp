/*
 * Tells a tap from a hold by counting repeats: `Update` fires at intervals during the hold, and
 * the release fires only if no repeat did.
 */
#include "game/ui/widgets/ButtonPressed.h"

#include "engine/base/Ref.h"
#include "engine/input/PointerTarget.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Pressable.h"
#include "game/core/SoundPlayer.h"

REGISTER_COMPONENT(ButtonPressed)

void ButtonPressed::SetInteractable(bool value) {
    // Compared before the base class takes the new value, so setting the same value again does not
    // restart the animation.
    if (value != IsInteractable())
        Show(value ? "Normal" : "Disabled");
    Pressable::SetInteractable(value);
}

void ButtonPressed::OnPointerDown(const PointerEvent& event) {
    // The last hold may have ended without a release, when the money ran out or the button was hidden.
    deltaTime = 0;
    pressedCnt = 0;
    Pressable::OnPointerDown(event);
}

void ButtonPressed::OnPointerUp(const PointerEvent& event) {
    // Read before the base class handles the release, while the press still stands.
    const bool isTap = IsPressed() && IsInteractable() && pressedCnt == 0;
    Pressable::OnPointerUp(event);
    if (isTap)
        Fire();
}

void ButtonPressed::OnCancel() {
    Pressable::OnPointerCancel();
}

void ButtonPressed::Update() {
    if (!IsPressed())
        return;
    if (!IsInteractable()) {
        OnCancel();
        return;
    }
    // Tested before this frame's time is added: with 0.5 and frames of 0.2 seconds, the sum
    // reaches 0.6 in the third update and the fourth fires.
    if (deltaTime > click_interval) {
        deltaTime = 0;
        ++pressedCnt;
        Fire();
    }
    deltaTime += Time::Delta();
}

void ButtonPressed::Fire() {
    Show("Pressed");
    PlaySound("btn");
    OnPressed();
}

void ButtonPressed::Show(std::string_view state) const {
    if (const Ref<Animator> animator = GetComponent<Animator>(); animator && animator->HasState(state))
        animator->Play(state);
}
