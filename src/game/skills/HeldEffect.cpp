/*
 * Cancels a delivery still under way, then gives back the effect held.
 */
#include "game/skills/HeldEffect.h"
#include "engine/base/Ref.h"
#include "game/ui/Effect.h"

void HeldEffect::Return() {
    wanted.Renew();
    if (const Ref<Effect> held = std::exchange(effect, nullptr))
        held->OnForceCollect();
}
