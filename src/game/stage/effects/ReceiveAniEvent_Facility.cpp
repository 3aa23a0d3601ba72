#include "game/stage/effects/ReceiveAniEvent_Facility.h"

REGISTER_COMPONENT(ReceiveAniEvent_Facility)
