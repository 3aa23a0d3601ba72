/*
 * Shows an arrow for `hideTime` seconds: Show sets the clock to 0, and Update adds frame times and
 * hides it once they exceed the limit.
 */
#include "game/stage/screens/InGameFocusArrow.h"

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/ui/InGameFloatingUI.h"

REGISTER_COMPONENT(InGameFocusArrow)

void InGameFocusArrow::Show() {
    deltaTime = 0;
    SetActive(true);
}

void InGameFocusArrow::Update() {
    InGameFloatingUI::Update();
    if (hideTime < deltaTime)
        Hide();
    else
        deltaTime += Time::Delta();
}
