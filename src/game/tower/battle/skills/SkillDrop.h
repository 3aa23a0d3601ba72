#pragma once

// Bombs fall from the skill's spawn points; each must be tapped to nothing before the time runs out, or they go off on
// the threatened units.

#include "game/tower/battle/skills/CounterTapSkill.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"

class SkillDrop : public CounterTapSkill {
public:
    static constexpr Kestovan::TowerBossSkillAttribute TowerBossSkill{"TowerSkill/Drop"};

    void OnFail() override;

protected:
    bool ChecksOnlyWhilePlaying() const override { return true; }
};
