#include "game/ui/widgets/PlayComponents.h"

REGISTER_COMPONENT(PlayParticles)
REGISTER_COMPONENT(PlayAnimationOnEnable)

void PlayParticles::Play() const {
    for (const auto& system : particles.empty() ? GetNode().GetComponentsInChildren<ParticleSystem>() : particles)
        system->Play();
}
