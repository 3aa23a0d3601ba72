#pragma once

#include "engine/base/DateTime.h"
#include "game/tables/TowerTables.h"

/// One timed effect on one tower unit, from a unit's skill or a boss's debuff. It ends on the game clock, so a pause
/// does not lengthen it.
struct TowerSkillEffect {
    TowerSkillEffect() = default;
    TowerSkillEffect(int skillIdx, Kestovan::TowerSkillType type, float value, DateTime endTime)
        : skillIdx(skillIdx), skillType(type), endTime(endTime), value(value) {}

    /// The `TowerSkill` row that made it.
    int skillIdx = -1;
    Kestovan::TowerSkillType skillType = Kestovan::TowerSkillType::None;
    DateTime endTime;
    float value = 0;

    bool operator==(const TowerSkillEffect&) const = default;
};
