#include "engine/input/Box.h"

REGISTER_COMPONENT(Box)
