#pragma once

// The bursts of the boss skills' counter objects. Each tap plays the fragments of its kind and the colour of the
// object's damage stage: 1 while at least half its hit points are left, 2 below half, 3 below a tenth.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/ui/Effect.h"
#include "game/ui/EffectSystem.h"

struct BombColorParticle1 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/BombColor1"};
};
struct BombColorParticle2 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/BombColor2"};
};
struct BombColorParticle3 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/BombColor3"};
};
struct BombParticle : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/BombFrag"};
};

struct DamasColorParticle1 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/DamasColor1"};
};
struct DamasColorParticle2 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/DamasColor2"};
};
struct DamasColorParticle3 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/DamasColor3"};
};
struct DamasParticle : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/DamasFrag"};
};

struct IceColorParticle1 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/IceColor1"};
};
struct IceColorParticle2 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/IceColor2"};
};
struct IceColorParticle3 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/IceColor3"};
};
struct IceParticle : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/IceFrag"};
};

/// The cage's colours are there for a cage that shows its damage; its taps play only the fragments.
struct JailColorParticle1 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/JailColor1"};
};
struct JailColorParticle2 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/JailColor2"};
};
struct JailColorParticle3 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/JailColor3"};
};
struct JailParticle : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/JailFrag"};
};

struct ShieldColorParticle1 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/ShieldColor1"};
};
struct ShieldColorParticle2 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/ShieldColor2"};
};
struct ShieldColorParticle3 : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/ShieldColor3"};
};
struct ShieldParticle : Effect {
    static constexpr EffectPathAttribute EffectPath{"TowerSkill/Particle/ShieldFrag"};
};

/// Plays a pooled burst at `worldPos`, which goes back to its pool a second after. Given `follow`, the burst moves
/// with that node, as on a falling bomb or a moving car.
template <class T>
void PlaySkillParticle(Vec2 worldPos, const Ref<Node>& follow = {}) {
    Effects().MultiPlay<T>(
        worldPos,
        [](const Ref<T>& effect) {
            if (effect)
                effect->SetAutoRemove(true, 1);
        },
        follow);
}

/// The colour burst of damage stage 1, 2 or 3 of a kind: `PlaySkillStageParticle<BombColorParticle1,
/// BombColorParticle2, BombColorParticle3>(pos, stage)`.
template <class Stage1, class Stage2, class Stage3>
void PlaySkillStageParticle(Vec2 worldPos, int stage, const Ref<Node>& follow = {}) {
    if (stage >= 3)
        PlaySkillParticle<Stage3>(worldPos, follow);
    else if (stage == 2)
        PlaySkillParticle<Stage2>(worldPos, follow);
    else
        PlaySkillParticle<Stage1>(worldPos, follow);
}
