#pragma once

// The jail: a cage over each threatened unit, which goes on working inside it. The cages must be broken before the time
// runs out; the debuff then falls only on the units whose cages still stand.

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/MiniGameSkillClickerJail.h"

#include <vector>

class SkillJail : public MiniGameBossSkillBase {
public:
    static constexpr Kestovan::TowerBossSkillAttribute TowerBossSkill{"TowerSkill/Jail"};

    void Init(const Kestovan::TowerMonsterSkillData& skillData, const Ref<MiniGameBoss>& boss) override;
    /// Destroys the cages that are left.
    void Clear() override;
    /// The clearing sound only: the boss says nothing.
    void OnSuccess() override;
    /// The debuff falls on the units still caged, whatever its own target.
    void OnFail() override;
    /// What each cage runs once it is broken.
    void Check();
    using MiniGameBossSkillBase::Check;

    /// Cage i covers unit i of the threatened units.
    const std::vector<Ref<MiniGameSkillClicker>>& ClickObjList() const { return clickObjList; }

private:
    void Update() override;
    /// Every cage is broken.
    bool AllBroken() const;

    std::vector<Ref<MiniGameSkillClicker>> clickObjList;
    Prototype<MiniGameSkillClickerJail> prefabObj;
    /// Cleared by the last cage: the skill ends in its next step, leaving the boss's list as it goes.
    bool settled = false;
    TEMPLATE_FIELDS(prefabObj)
};
