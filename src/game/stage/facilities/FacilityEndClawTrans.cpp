#include "game/stage/facilities/FacilityEndClawTrans.h"

REGISTER_COMPONENT(FacilityEndClawTrans)

void FacilityEndClawTrans::PlayEffect() const {
    if (effect)
        effect->Play();
}
