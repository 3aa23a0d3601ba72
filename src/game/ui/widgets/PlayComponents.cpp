/*
 * Looks the particle systems up at each `Play` when none are named, so ones added below the node
 * later play too.
 */
#include "game/ui/widgets/PlayComponents.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(PlayParticles)
REGISTER_COMPONENT(PlayAnimationOnEnable)

void PlayParticles::Play() const {
    for (const auto& system : particles.empty() ? GetNode().GetComponentsInChildren<ParticleSystem>() : particles)
        system->Play();
}
