/*
 * Registers a floating panel that adds only its layout path to its base.
 */
#include "game/stage/screens/InGameFacilityClickUI.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(InGameFacilityClickUI)
