#pragma once

#include "game/stage/effects/ClickEffect.h"

/// The stars and coins of a level bought.
class FacilityUpgradeEffect : public ClickEffect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/FacilityUpgrade"};
};
