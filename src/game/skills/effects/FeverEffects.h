#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/Effect.h"

/// A dust on its way to the fever gauge.
class DustEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/Dust", true};

    void StartAni(Vec2 targetScreenPos);

    /// Runs once, when it lands.
    Callback<> OnEnd;

private:
    void Update() override;

    Vec2 StartPos;
    Vec2 EndPos;
    float timeDelta = 0;

    float duration = 0.5f;
    TEMPLATE_FIELDS(duration)
};

/// The glow and the confetti of a fever.
class FeverEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/Fever", true};

    using Effect::Play;
    void Play(Vec2 worldPos, const Ref<Node>& followTrans) override;
    void Stop() override;
};
