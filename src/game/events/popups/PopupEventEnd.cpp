/*
 * Registers the popup's component; it adds no behaviour to `UIBase`.
 */
#include "game/events/popups/PopupEventEnd.h"

#include "engine/scene/Component.h"

REGISTER_COMPONENT(PopupEventEnd)
