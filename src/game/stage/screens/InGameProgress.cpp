/*
 * Switches between two gauges; `isAuto` picks the one that later calls drive.
 */
#include "game/stage/screens/InGameProgress.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(InGameProgress)

void InGameProgress::SetAuto(bool value) {
    isAuto = value;
    AutoObject->SetActive(value);
    NonAutoObject->SetActive(!value);
}
