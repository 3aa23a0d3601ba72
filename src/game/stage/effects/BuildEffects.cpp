/*
 * Registers the effects of floors and slots, which take their behaviour from their base classes.
 */
#include "game/stage/effects/BuildEffects.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(FacilityOpenEffect)
REGISTER_COMPONENT(FacilitySlotEffect)
REGISTER_COMPONENT(SlotClearEffect)
