/*
 * Registers the component; its fields are declared in the header.
 */
#include "engine/input/Box.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(Box)
