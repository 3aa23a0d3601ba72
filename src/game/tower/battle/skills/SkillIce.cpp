#include "game/tower/battle/skills/SkillIce.h"

#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TimeSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/PopupTowerDebuffCut.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/MiniGameSkillClickerIce.h"
#include "game/ui/UISystem.h"

#include <algorithm>
#include <utility>

REGISTER_COMPONENT(SkillIce)

namespace {

/// The pause between the skill's start and the freeze; the battle's own pause does not hold it.
constexpr float FreezeDelay = 1;

} // namespace

void SkillIce::Init(const Kestovan::TowerMonsterSkillData& row, const Ref<MiniGameBoss>& owner) {
    MiniGameBossSkillBase::Init(row, owner);
    Clear();
    debuff = Kestovan::Tables::GetTable<Kestovan::TowerSkill>()->GetData(row.debuff);
    StartRoutine(pending, coInit());
}

Routine SkillIce::coInit() {
    co_await Wait::Seconds(FreezeDelay);

    // Without its debuff row the skill threatens nobody, so it freezes nobody either.
    if (debuff && !debuff->skill_effect_type.empty()) {
        const Kestovan::TowerSkillData& row = *debuff;
        // The banner stays up after a skill that ends at once, so the boss, which lasts the battle, owns its opening.
        const Owner owner = boss ? Owner(boss) : Owner(this);
        Screens().OpenUI<PopupTowerDebuffCut>(owner, [row, skill = skillData](const Ref<PopupTowerDebuffCut>& banner) {
            banner->Init(row, skill, {}, false, false);
        });
        const auto type = static_cast<Kestovan::TowerSkillType>(row.skill_effect_type[0]);
        PlayDebuffSound(type);

        const float value = row.args.empty() ? 0.0f : static_cast<float>(row.args[0]);
        for (const Ref<MiniGameLumpet>& unit : targetList) {
            if (!unit)
                continue;
            const Ref<MiniGameSkillClickerIce> block = prefabObj.Make(&GetNode());
            block->GetNode().SetPosition(unit->GetNode().Position());
            block->Init(BigInt(skillData.type_value), static_cast<float>(skillData.time), {this, [this] { Check(); }});
            clickObjList.push_back(block);

            const TowerSkillEffect freeze(row.idx, type, value, TimeSystem::GetCurTime().AddSeconds(row.duration));
            unit->ApplySkillEffect(freeze);
            if (row.idx > 300)
                unit->SetFloatingMessage(Tr(row.in_game_text));
            unit->UpdateSkillVisualEffect();
            block->InitEffect(unit, freeze);
        }
    }
    // With nobody frozen there is no block to break: the ice keeps its place, with no time limit, until the boss's
    // next skill ends it.
    isInit = true;
}

void SkillIce::Check() {
    const Ref<MiniGameTower> tower = TowerBattle();
    if (!isInit || isChecked || !tower || tower->State().Get() != MiniGameTower::TowerState::Playing)
        return;
    const bool allBroken = std::ranges::all_of(
        clickObjList, [](const Ref<MiniGameSkillClickerIce>& block) { return !block || block->IsBroken(); });
    if (!allBroken)
        return;
    // Decided inside the last block's own tap; the skill and its blocks go in the skill's next step, not from under it.
    CheckSkill(true);
    settled = true;
}

void SkillIce::Update() {
    if (std::exchange(settled, false))
        EndSkill();
}

void SkillIce::Clear() {
    // The freezes stay: a block taken away unbroken leaves its effect to run out on the unit.
    for (const Ref<MiniGameSkillClickerIce>& block : std::exchange(clickObjList, {}))
        if (block)
            block->GetNode().Destroy();
}

void SkillIce::OnSuccess() {
    PlaySound("effect_tower_skillclear");
}
