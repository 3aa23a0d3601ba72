/*
 * Plays a sound on failure, after the base class's own failure handling has run.
 */
#include "game/tower/battle/skills/SkillDrop.h"

#include "engine/scene/Component.h"
#include "game/core/SoundPlayer.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"

REGISTER_COMPONENT(SkillDrop)

void SkillDrop::OnFail() {
    MiniGameBossSkillBase::OnFail();
    PlaySound("effect_tower_boom");
}
