#pragma once

#include "engine/base/Ref.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"

namespace Drive {

/// The battle being fought; a line that needs one fails without it.
Ref<MiniGameTower> Battle();

/// The first of the boss's running skills that is a `T`, or nothing.
template <class T = MiniGameBossSkillBase>
Ref<T> Running() {
    for (const Ref<MiniGameBossSkillBase>& skill : Battle()->Boss()->RunningSkills())
        if (const Ref<T> found = skill.As<T>())
            return found;
    return {};
}

} // namespace Drive
