#include "game/stage/screens/BuildingPopups.h"

REGISTER_COMPONENT(PopupBottomSlot)
REGISTER_COMPONENT(PopupBuilding)
