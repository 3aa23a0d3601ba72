#include "game/skills/HeldEffect.h"

void HeldEffect::Return() {
    wanted.Renew();
    if (const Ref<Effect> held = std::exchange(effect, nullptr))
        held->OnForceCollect();
}
