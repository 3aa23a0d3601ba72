#include "game/stage/effects/BuildEffects.h"

REGISTER_COMPONENT(FacilityOpenEffect)
REGISTER_COMPONENT(FacilitySlotEffect)
REGISTER_COMPONENT(SlotClearEffect)
