#pragma once

#include "game/stage/effects/ClickEffect.h"
#include "game/ui/Effect.h"

/// The stars and coins of a level bought.
class FacilityUpgradeEffect : public ClickEffect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/FacilityUpgrade"};
};
