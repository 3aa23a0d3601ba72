#pragma once

// Objects set off from the skill's spawn points towards the threatened units and reach them just as the time runs
// out; each must be tapped down on the way.

#include "engine/base/Ref.h"
#include "game/tower/battle/skills/CounterTapSkill.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"

class SkillStroke : public CounterTapSkill {
public:
    static constexpr Kestovan::TowerBossSkillAttribute TowerBossSkill{"TowerSkill/Stroke"};

    /// The template's object also travels.
    void Check() const override;
    using CounterTapSkill::Check;

    /// Where object `index` heads: its own unit of the threatened ones, else the first of them; with none threatened,
    /// the unit of the first slot.
    Ref<MiniGameLumpet> AimOf(int index) const;

protected:
    void Launch(int index, const Ref<MiniGameSkillClicker>& clicker) override;
};
