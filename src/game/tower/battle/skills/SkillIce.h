#pragma once

// The ice: a second after it starts, the debuff falls at once on the threatened units and an ice block covers each of
// them. Each tap takes one hit point off a block, and a broken block frees its unit. The skill is cleared once every
// block is broken; it has no time limit and cannot fail.

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "game/tables/Table.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/MiniGameSkillClickerIce.h"

#include <vector>

class SkillIce : public MiniGameBossSkillBase {
public:
    static constexpr Kestovan::TowerBossSkillAttribute TowerBossSkill{"TowerSkill/Ice"};

    void Init(const Kestovan::TowerMonsterSkillData& skillData, const Ref<MiniGameBoss>& boss) override;
    /// Destroys the blocks that are left.
    void Clear() override;
    /// The clearing sound only: the boss says nothing.
    void OnSuccess() override;
    /// Ice never fails.
    void OnFail() override {}
    /// What each block runs once it is broken.
    void Check();
    using MiniGameBossSkillBase::Check;

    const std::vector<Ref<MiniGameSkillClickerIce>>& ClickObjList() const { return clickObjList; }

private:
    void Update() override;
    /// The second's wait, then the banner, the freeze and the blocks.
    Routine coInit();

    std::vector<Ref<MiniGameSkillClickerIce>> clickObjList;
    Prototype<MiniGameSkillClickerIce> prefabObj;
    Maybe<const Kestovan::TowerSkillData> debuff;
    /// Cleared by the last block: the skill ends in its next step, leaving the boss's list as it goes.
    bool settled = false;
    TEMPLATE_FIELDS(prefabObj)
};
