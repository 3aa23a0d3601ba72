#pragma once

// One-line components that set a template in motion.

#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// Plays several particle systems as one.
class PlayParticles : public Component {
public:
    void Play() const;

private:
    /// Every one below it, unless the template names some.
    std::vector<Ref<ParticleSystem>> particles;
    TEMPLATE_FIELDS(particles)
};

/// Plays one state of its node's animator whenever it is enabled.
class PlayAnimationOnEnable : public Component {
private:
    void OnEnable() override { animator->Play(animationClip); }

    Ref<Animator> animator;
    std::string animationClip;
    TEMPLATE_FIELDS(animator, animationClip)
};
