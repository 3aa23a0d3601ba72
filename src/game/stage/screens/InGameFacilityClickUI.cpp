#include "game/stage/screens/InGameFacilityClickUI.h"

REGISTER_COMPONENT(InGameFacilityClickUI)
