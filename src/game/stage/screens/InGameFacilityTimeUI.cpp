/*
 * Shows a production time and swaps in a new one during an animation. ShowAni stores the time,
 * Update waits and restarts the tween, and OnPlay writes the stored time.
 */
#include "game/stage/screens/InGameFacilityTimeUI.h"

#include "engine/base/Format.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/ui/InGameFloatingUI.h"

REGISTER_COMPONENT(InGameFacilityTimeUI)

namespace {
constexpr float ChangeDelay = 0.5f;
}

void InGameFacilityTimeUI::SetTime(float seconds) const {
    text->SetText(FormatFixed(seconds, 1) + "s");
}

void InGameFacilityTimeUI::ShowAni(float seconds) {
    nextTime = seconds;
    deltaTime = 0;
    waiting = true;
}

void InGameFacilityTimeUI::Update() {
    InGameFloatingUI::Update();
    if (!waiting)
        return;
    // A new ShowAni during the wait starts it again with the newer time.
    if (deltaTime <= ChangeDelay) {
        deltaTime += Time::Delta();
        return;
    }
    waiting = false;
    tween->SetActive(true);
    tween->Restart();
}
