/*
 * Plays a claw's particles on request, and nothing for a claw without them.
 */
#include "game/stage/facilities/FacilityEndClawTrans.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(FacilityEndClawTrans)

void FacilityEndClawTrans::PlayEffect() const {
    if (effect)
        effect->Play();
}
