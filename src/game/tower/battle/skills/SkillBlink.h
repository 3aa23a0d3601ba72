#pragma once

// Round targets flash up at the skill's spawn points, each broken by a single tap; all of them must go before the time
// runs out.

#include "engine/base/BigInt.h"
#include "game/tower/battle/skills/CounterTapSkill.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"

class SkillBlink : public CounterTapSkill {
public:
    static constexpr Kestovan::TowerBossSkillAttribute TowerBossSkill{"TowerSkill/Blink"};

protected:
    BigInt ObjectHp() const override { return 1; }
    /// Blink warns only when its row says so, at once.
    bool WarnsTargets() const override { return false; }
};
