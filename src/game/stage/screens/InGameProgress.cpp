#include "game/stage/screens/InGameProgress.h"

REGISTER_COMPONENT(InGameProgress)

void InGameProgress::SetAuto(bool value) {
    isAuto = value;
    AutoObject->SetActive(value);
    NonAutoObject->SetActive(!value);
}
