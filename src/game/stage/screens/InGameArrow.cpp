#include "game/stage/screens/InGameArrow.h"

REGISTER_COMPONENT(InGameArrow)
