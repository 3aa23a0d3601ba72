#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/Effect.h"

/// The sparks of a tap on a facility, and the base of effects that throw the current mode's money.
class ClickEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{.Path = "Effect/Click", .InUI = true};

    using Effect::Play;
    void Play(Vec2 worldPos, const Ref<Node>& followTrans) override;

private:
    /// The particles that are money.
    OptionalRef<ParticleSystem> changeRenderer;
    TEMPLATE_FIELDS(changeRenderer)
};
