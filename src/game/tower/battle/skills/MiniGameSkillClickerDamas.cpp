/*
 * Adds cracks and hit effects to the plain counter object: frames match the picture to the hit
 * points left, and a tap goes through the base class before its sound and particles play.
 */
#include "game/tower/battle/skills/MiniGameSkillClickerDamas.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/SoundPlayer.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/TowerSkillParticles.h"
#include "game/ui/EffectSystem.h"

REGISTER_COMPONENT(MiniGameSkillClickerDamas)

void MiniGameSkillClickerDamas::Update() {
    // The base class makes the same check, but its return alone would not keep the cracks from
    // being updated below.
    if (!isInit || !Playing() || IsBroken())
        return;
    MiniGameSkillClicker::Update();
    cracks.Follow(HpRatio(), *damasImg, "BossSkillNanta_02", "BossSkillNanta_03");
}

void MiniGameSkillClickerDamas::OnClick(Vec2 touchPosition) {
    if (!isInit || !Playing())
        return;
    // The effects are asked for before the tap breaks the object, while it still stands where it was hit.
    const Ref<Node> self = &GetNode();
    // Read before the tap is counted, so the particles match the cracks shown when the object was
    // hit.
    const int stage = cracks.Stage();
    MiniGameSkillClicker::OnClick(touchPosition);
    PlaySound("effect_tower_car_touch");
    PlaySkillParticle<DamasParticle>(self->Position(), self);
    PlaySkillStageParticle<DamasColorParticle1, DamasColorParticle2, DamasColorParticle3>(self->Position(), stage,
                                                                                          self);
}
