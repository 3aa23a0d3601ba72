/*
 * Registers the upgrade effect, which gets its money sprite through ClickEffect.
 */
#include "game/stage/effects/FacilityUpgradeEffect.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(FacilityUpgradeEffect)
