/*
 * Registers the two popup frames as components; they add no behaviour of their own.
 */
#include "game/stage/screens/BuildingPopups.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(PopupBottomSlot)
REGISTER_COMPONENT(PopupBuilding)
