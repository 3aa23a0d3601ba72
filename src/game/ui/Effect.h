#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <string_view>

/// Each effect declares `static constexpr EffectPathAttribute EffectPath{"Effect/…"};`.
struct EffectPathAttribute {
    std::string_view Path;
    /// It goes among the screens, or on the world canvas; with neither, into the world.
    bool InUI = false;
    bool InWorldUI = false;
};

/// A burst or trail of particles that `EffectSystem` plays by type.
class Effect : public Component {
public:
    virtual void Play(Vec2 worldPos, const Ref<Node>& followTrans);
    virtual void Play();
    virtual void Stop();

    /// Has a pooled effect return itself after `time` seconds.
    void SetAutoRemove(bool value, float time);
    void OnForceCollect();

protected:
    void OnCreate() override;
    void Update() override;

    /// Every particle system below it, unless the template names some.
    std::vector<Ref<ParticleSystem>> particles;
    Ref<Node> FollowTrans;
    bool autoRemove = false;
    float targetTime = 1;

private:
    friend class EffectSystem;

    float deltaTime = 0;
    /// The name of the type that it was played as.
    std::string_view pool;
    TEMPLATE_FIELDS(particles, autoRemove, targetTime)
};
