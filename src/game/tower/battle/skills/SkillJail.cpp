/*
 * Builds one cage per threatened unit and decides the skill in one of two ways. A cage that breaks
 * calls Check, which clears the skill early if no other cage stands; otherwise Update counts the
 * timer down and judges what is left. Both ways give their verdict through CheckSkill before
 * EndSkill. On failure the debuff list is cut down to the units still caged, which relies on
 * targetList and clickObjList sharing their indices.
 */
#include "game/tower/battle/skills/SkillJail.h"

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/SoundPlayer.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/MiniGameSkillClickerJail.h"

#include <algorithm>
#include <string>
#include <utility>

REGISTER_COMPONENT(SkillJail)

namespace {

bool Playing(const Ref<MiniGameTower>& tower) {
    return tower && tower->State().Get() == MiniGameTower::TowerState::Playing;
}

} // namespace

void SkillJail::Init(const Kestovan::TowerMonsterSkillData& row, const Ref<MiniGameBoss>& owner) {
    MiniGameBossSkillBase::Init(row, owner);
    Clear();
    // The caged units go on working: nothing lands until the time is up.
    for (const Ref<MiniGameLumpet>& unit : targetList) {
        const Ref<MiniGameSkillClickerJail> cage = prefabObj.Make(&GetNode());
        if (unit)
            cage->GetNode().SetPosition(unit->GetNode().Position());
        cage->Init(CalcHp(), static_cast<float>(row.time), {this, [this] { Check(); }});
        cage->InitTarget(unit);
        // Stored even when the unit is null, so that cage i keeps matching target i for OnFail.
        clickObjList.push_back(cage);
    }
    isInit = true;
}

void SkillJail::Update() {
    // Stands before the guards below, so a skill cleared by its last cage still ends if the battle
    // has stopped playing meanwhile.
    if (std::exchange(settled, false)) {
        EndSkill();
        return;
    }
    if (!isInit || isChecked || !Playing(TowerBattle()))
        return;
    timer -= BattleDeltaTime();
    if (timer > 0)
        return;
    // A list without cages counts as all broken, so a jail that threatened nobody passes at the
    // time-out.
    CheckSkill(AllBroken());
    EndSkill();
}

void SkillJail::Check() {
    if (!isInit || isChecked || !Playing(TowerBattle()) || !AllBroken())
        return;
    // Decided inside the last cage's own tap; the skill and its cages go in the skill's next step, not from under it.
    CheckSkill(true);
    settled = true;
}

bool SkillJail::AllBroken() const {
    return std::ranges::all_of(clickObjList,
                               [](const Ref<MiniGameSkillClicker>& cage) { return !cage || cage->IsBroken(); });
}

void SkillJail::Clear() {
    // The member list is emptied before the first cage is destroyed, so it never holds a destroyed
    // cage.
    for (const Ref<MiniGameSkillClicker>& cage : std::exchange(clickObjList, {}))
        if (cage)
            cage->GetNode().Destroy();
}

void SkillJail::OnSuccess() {
    PlaySound("effect_tower_skillclear");
}

void SkillJail::OnFail() {
    const Ref<MiniGameTower> tower = TowerBattle();
    // The perfect mark goes even when there is no debuff row or no unit to strike.
    if (tower)
        tower->SetPerfect(false);
    const auto debuff = Kestovan::Tables::GetTable<Kestovan::TowerSkill>()->GetData(skillData.debuff);
    if (boss)
        boss->ShowFeedbackText(false, debuff ? Tr(debuff->in_game_text) : std::string());
    if (targetList.empty() || !debuff)
        return;

    // Only the units still behind bars; the debuff's own target is not asked again.
    std::vector<Ref<MiniGameLumpet>> caged;
    // With targets A, B and C and only B's cage broken, A and C are kept, in that order.
    for (size_t i = 0; i < targetList.size() && i < clickObjList.size(); ++i)
        if (clickObjList[i] && !clickObjList[i]->IsBroken() && targetList[i])
            caged.push_back(targetList[i]);
    targetList = std::move(caged);
    if (targetList.empty())
        return;

    // Counts the units still caged, not those first threatened: four targets with one freed take
    // this branch.
    if (targetList.size() <= 3) {
        for (const Ref<MiniGameLumpet>& unit : targetList)
            unit->ShowWarning();
        DebuffOn(*debuff, false, true);
    } else {
        DebuffOn(*debuff, true, false);
    }
}
