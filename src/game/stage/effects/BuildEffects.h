#pragma once

#include "game/stage/effects/ClickEffect.h"
#include "game/ui/Effect.h"

/// The dust and confetti of a new floor.
class FacilityOpenEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/FacilityOpen"};
};

/// Rises from a slot while a Lumpet works in it.
class FacilitySlotEffect : public ClickEffect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/SlotCitizen"};
};

/// The sparkle of a slot that opens.
class SlotClearEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/SlotClear"};
};
