/*
 * Registers the component that passes an animation's event on to OnEvent.
 */
#include "game/stage/effects/ReceiveAniEvent_Facility.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(ReceiveAniEvent_Facility)
