/*
 * Switches a wheel slot between its reward and a challenge, and remembers its order.
 */
#include "game/events/roulette/ItemRoulette.h"

#include "engine/scene/Component.h"
#include "game/ui/widgets/ItemReward.h"

REGISTER_COMPONENT(ItemRoulette)

void ItemRoulette::Set(int order, bool bChallenge) {
    rewards->SetActive(!bChallenge);
    challengeObj->SetActive(bChallenge);
    rouletteOrder = order;
}
