/*
 * Registers the arrow as a component; its behaviour comes from InGameFloatingUI.
 */
#include "game/stage/screens/InGameArrow.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(InGameArrow)
