/*
 * Emits the position of a tap whose tag matches, then plays a sound; the tutorial's click skips
 * both the tag check and the sound.
 */
#include "game/ui/widgets/ClickCallback.h"

#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "game/core/SoundPlayer.h"

REGISTER_COMPONENT(ClickCallback)

void ClickCallback::Click(const std::string& clickedTag, Vec2 touchPosition) {
    if (clickedTag != targetTagName)
        return;
    OnCallback.Emit(touchPosition);
    PlaySound("effect_facility_work");
}

void ClickCallback::TutorialClick() {
    OnCallback.Emit(Input::PointerPosition());
}
