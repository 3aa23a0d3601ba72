#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/Effect.h"

/// The coins that leap up from the foot of the screen when the crane pays out.
class GetGoldEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{.Path = "Effect/GetGold", .InUI = true};

    using Effect::Play;
    void Play(Vec2 worldPos, const Ref<Node>& followTrans) override;
};

/// The flash of a crane that has its second claws, and its third.
class FacilityEndChangeClawSecond : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/FacilityEndChangeClawSecond"};
};

class FacilityEndChangeClawThird : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/FacilityEndChangeClawThird"};
};

/// A handful of coins in the world.
class FacilityEarnGoldEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/FacilityEarnGold"};
};

/// An amount that pops up and fades.
class TextEffect_StoreMoney : public Component {
public:
    void Set(const std::string& origin, const std::string& additive) const;

private:
    Ref<Animator> ani;
    Ref<Text> originMoney;
    Ref<Text> addMoney;
    TEMPLATE_FIELDS(ani, originMoney, addMoney)
};
