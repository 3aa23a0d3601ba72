#include "game/tower/battle/skills/MiniGameBossSkillBase.h"

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TimeSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/HudTowerGameTop.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/PopupTowerDebuffCut.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "game/tower/battle/TowerSlotFloating.h"
#include "game/ui/UISystem.h"

#include <utility>

using namespace Kestovan;

namespace {

/// Above this a debuff also speaks from each unit it lands on.
constexpr int MessageIdx = 300;
/// With more targets than this the banner warns for every unit at once.
constexpr size_t OwnWarnings = 3;

Maybe<const TowerSkillData> DebuffRow(int idx) {
    return Tables::GetTable<TowerSkill>()->GetData(idx);
}

} // namespace

float MiniGameBossSkillBase::BattleDeltaTime() {
    const Ref<MiniGameTower> tower = TowerBattle();
    if (!tower || tower->State().Get() != MiniGameTower::TowerState::Playing)
        return 0;
    return tower->GetDeltaTime();
}

void MiniGameBossSkillBase::Init(const TowerMonsterSkillData& row, const Ref<MiniGameBoss>& caster) {
    skillData = row;
    boss = caster;
    announcement = boss ? boss->Announcement() : 0;
    timer = static_cast<float>(row.time);

    // A skill whose debuff row is missing, or names no target, threatens nobody.
    targetList.clear();
    const Maybe<const TowerSkillData> debuff = DebuffRow(row.debuff);
    const Ref<MiniGameTower> tower = TowerBattle();
    if (debuff && !debuff->target_type.empty() && tower)
        targetList = tower->GetTargetList({}, static_cast<TowerSkillTarget>(debuff->target_type[0]), false);

    if (row.immediately >= 1)
        for (const Ref<MiniGameLumpet>& unit : targetList)
            if (unit)
                unit->ShowWarning();
}

void MiniGameBossSkillBase::CheckSkill(bool success) {
    if (isChecked)
        return;
    isChecked = true;
    if (success)
        OnSuccess();
    else
        OnFail();
    CloseSkillInfo();
}

void MiniGameBossSkillBase::CloseSkillInfo() const {
    // Once the boss has announced its next skill the line is that one's: an older skill that ends under its cut-in,
    // or that the new skill ends, leaves it up.
    if (boss && boss->Announcement() != announcement)
        return;
    if (const Ref<HudTowerGameTop> hud = Screens().GetUI<HudTowerGameTop>(); hud && hud->IsShown())
        hud->CloseBossSkillInfo();
}

void MiniGameBossSkillBase::OnSuccess() {
    PlaySound("effect_tower_skillclear");
    if (boss)
        boss->ShowFeedbackText(true, "");
}

void MiniGameBossSkillBase::OnFail() {
    if (const Ref<MiniGameTower> tower = TowerBattle())
        tower->SetPerfect(false);

    const Maybe<const TowerSkillData> debuff = DebuffRow(skillData.debuff);
    if (boss)
        boss->ShowFeedbackText(false, debuff ? Tr(debuff->in_game_text) : std::string());
    if (!debuff || debuff->target_type.empty())
        return;

    if (static_cast<TowerSkillTarget>(debuff->target_type[0]) == TowerSkillTarget::SkillResult)
        targetList = GetResultTarget();
    std::erase_if(targetList, [](const Ref<MiniGameLumpet>& unit) { return !unit; });
    if (targetList.empty())
        return;

    if (targetList.size() <= OwnWarnings) {
        for (const Ref<MiniGameLumpet>& unit : targetList)
            unit->ShowWarning();
        DebuffOn(*debuff, false, true);
    } else {
        DebuffOn(*debuff, true, false);
    }
}

void MiniGameBossSkillBase::ForceOnSuccess() {
    // A skill that is already decided, such as a plank showing its face, keeps its outcome: a failure stays one, and a
    // success is not cheered twice.
    const bool decided = std::exchange(isChecked, true);
    CloseSkillInfo();
    pending.Renew();
    if (!decided)
        OnSuccess();
    Clear();
    if (boss)
        boss->RemoveSkill(&GetNode());
    GetNode().SetActive(false);
    GetNode().Destroy();
}

void MiniGameBossSkillBase::EndSkill() {
    Clear();
    if (boss)
        boss->RemoveSkill(&GetNode());
    GetNode().SetActive(false);
    GetNode().Destroy();
}

void MiniGameBossSkillBase::DebuffOn(const TowerSkillData& debuff, bool isAllWarning, bool delay) {
    // The banner outlives the skill by up to 2 s, so the step carries the row and the units as they are now. The
    // battle's boss, which lasts as long as the mode, owns the opening.
    const TowerSkillData row = debuff;
    const TowerMonsterSkillData skill = skillData;
    const std::vector<Ref<MiniGameLumpet>> targets = targetList;
    const Owner owner = boss ? Owner(boss) : Owner(this);
    Screens().OpenUI<PopupTowerDebuffCut>(
        owner, [row, skill, targets, isAllWarning, delay](const Ref<PopupTowerDebuffCut>& banner) {
            banner->Init(row, skill, [row, targets] { ApplyDebuff(row, targets); }, isAllWarning, delay);
        });
}

void MiniGameBossSkillBase::ApplyDebuff(const TowerSkillData& debuff, const std::vector<Ref<MiniGameLumpet>>& targets) {
    if (debuff.skill_effect_type.empty())
        return;
    const auto type = static_cast<TowerSkillType>(debuff.skill_effect_type[0]);
    PlayDebuffSound(type);

    const float value = debuff.args.empty() ? 0.0f : static_cast<float>(debuff.args[0]);
    const DateTime endTime = TimeSystem::GetCurTime().AddSeconds(debuff.duration);
    for (const Ref<MiniGameLumpet>& unit : targets) {
        // A unit that has gone with its battle takes nothing.
        if (!unit)
            continue;
        unit->ApplySkillEffect(TowerSkillEffect(debuff.idx, type, value, endTime));
        if (debuff.idx > MessageIdx) {
            if (type == TowerSkillType::AllStop) {
                if (const Ref<TowerSlotFloating>& floating = unit->FloatingUi())
                    floating->ShowOut();
            } else {
                unit->SetFloatingMessage(Tr(debuff.name));
            }
        }
        unit->UpdateSkillVisualEffect();
    }
}

BigInt MiniGameBossSkillBase::SkillHp(const BigInt& maxHp, int weight) {
    return maxHp * BigInt(weight) / BigInt(100);
}

BigInt MiniGameBossSkillBase::CalcHp() const {
    return SkillHp(boss ? boss->MaxHp() : BigInt(), DefineValue("lumpet_tower_monster_skill_weight"));
}

void MiniGameBossSkillBase::PlayDebuffSound(TowerSkillType debuffType) {
    switch (debuffType) {
    case TowerSkillType::LumpetPower: PlaySound("effect_tower_adddown"); break;
    case TowerSkillType::LimitTime: PlaySound("effect_tower_timedown"); break;
    case TowerSkillType::CoolTimeStop: PlaySound("effect_tower_lock"); break;
    case TowerSkillType::UseSkillStop: PlaySound("effect_tower_prison"); break;
    case TowerSkillType::WorkStop: PlaySound("effect_tower_ice"); break;
    case TowerSkillType::AllStop: PlaySound("effect_tower_disappear"); break;
    default: break;
    }
}
