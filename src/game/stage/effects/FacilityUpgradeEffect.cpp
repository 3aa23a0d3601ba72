#include "game/stage/effects/FacilityUpgradeEffect.h"

REGISTER_COMPONENT(FacilityUpgradeEffect)
