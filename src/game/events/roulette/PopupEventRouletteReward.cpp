/*
 * Registers the prize notice as a component; its class adds no behaviour.
 */
#include "game/events/roulette/PopupEventRouletteReward.h"

#include "engine/scene/Component.h"

REGISTER_COMPONENT(PopupEventRouletteReward)
