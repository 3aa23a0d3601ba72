#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/Effect.h"

/// The number that rises from the boss after a hit. The battle lends it out of a pool and takes it back at its end.
class TowerDamage : public Component {
public:
    static constexpr const char* StateName = "Common_Text_Animation_Ingame";

    /// Shows `damage` in full and calls `_endAction` once its rise has played.
    void Init(const BigInt& damage, Callback<> _endAction);

    const Ref<Text>& TextLabel() const { return text; }

private:
    void OnEnable() override;

    Ref<Text> text;
    Ref<Animator> anim;
    /// Holds the text. Each use moves it to the other side of the hit from the number before, between `spreadGap` and
    /// `spreadRange.x` away and up to `spreadRange.y` lower, so that the numbers of quick taps fan out instead of
    /// piling up on one spot.
    OptionalRef<Node> spread;
    float spreadGap = 0;
    Vec2 spreadRange;
    Lifetime disposable;
    Callback<> endAction;
    TEMPLATE_FIELDS(text, anim, spread, spreadGap, spreadRange)
};

/// The burst at a tap on the battle.
class ClickEffectTower : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/TowerClick", true};
};
