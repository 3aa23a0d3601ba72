/*
 * Plays and stops a set of particle systems, follows a node if given one, and can hand itself back
 * to the pool when its time is up.
 */
#include "game/ui/Effect.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/ui/EffectSystem.h"

REGISTER_COMPONENT(Effect)

void Effect::OnCreate() {
    if (particles.empty())
        particles = GetNode().GetComponentsInChildren<ParticleSystem>();
}

void Effect::Play(Vec2 worldPos, const Ref<Node>& followTrans) {
    SetPosition(worldPos);
    // Named with its class, so an override of the plain Play is not called from here.
    Effect::Play();
    FollowTrans = followTrans;
}

void Effect::Play() {
    for (const Ref<ParticleSystem>& system : particles)
        system->Play();
}

void Effect::Stop() {
    for (const Ref<ParticleSystem>& system : particles)
        system->Stop();
}

void Effect::SetAutoRemove(bool value, float time) {
    targetTime = time;
    autoRemove = value;
}

void Effect::OnForceCollect() {
    Effects().ReturnMultiEffect(this);
}

void Effect::Update() {
    if (FollowTrans)
        SetPosition(FollowTrans->Position());
    if (!autoRemove)
        return;
    // The elapsed time is tested before this frame is added, so the effect returns on the update
    // after the one that reached `targetTime`.
    if (deltaTime >= targetTime) {
        Effects().ReturnMultiEffect(this);
        deltaTime = 0;
    } else {
        deltaTime += Time::Delta();
    }
}
