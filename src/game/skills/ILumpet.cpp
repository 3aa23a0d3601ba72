/*
 * Builds a Lumpet's skills from its table row and passes the events of its walk on to them. The
 * constructor with a unit creates the skills; `RefreshSkillLevel` then sets their levels and
 * derives walking and slot speed, which stay 0 until it has run. Triggers, endings and updates go
 * to the skills in list order. What `ChangeStat` collects is kept apart from the derived speeds,
 * so `ClearStat` can drop it without working them out again.
 */
#include "game/skills/ILumpet.h"

#include "engine/base/Ref.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillTypes.h"
#include "game/skills/active/AbsorbSkill.h"
#include "game/skills/active/AreaSkills.h"
#include "game/skills/active/CopySkill.h"
#include "game/skills/active/DiceSkill.h"
#include "game/skills/active/FacilitySkills.h"
#include "game/skills/active/MoneySkill.h"
#include "game/skills/active/SpeedSkill.h"
#include "game/skills/active/UnSeenSkill.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"

using Kestovan::Tables;

namespace {

// A type without a class here gives null, and `AllocSkill` then adds no skill.
std::unique_ptr<Skill> MakeSkill(SkillType type) {
    switch (type) {
    case SkillType::Passive: return std::make_unique<PassiveSkill>();
    case SkillType::UnSeen: return std::make_unique<UnSeenSkill>();
    case SkillType::Copy: return std::make_unique<CopySkill>();
    case SkillType::Dice: return std::make_unique<DiceSkill>();
    case SkillType::Speed: return std::make_unique<SpeedSkill>();
    case SkillType::Influencer: return std::make_unique<InfluencerSkill>();
    case SkillType::Absorb: return std::make_unique<AbsorbSkill>();
    case SkillType::Flower: return std::make_unique<FlowerSkill>();
    case SkillType::Money: return std::make_unique<MoneySkill>();
    case SkillType::Sale: return std::make_unique<SaleSkill>();
    case SkillType::Buffer: return std::make_unique<BufferSkill>();
    default: return nullptr;
    }
}

} // namespace

ILumpet::ILumpet(int lumpetIdx, const Ref<InGameLumpet>& unit) {
    Init(lumpetIdx, unit);
}

ILumpet::ILumpet(int lumpetIdx) {
    Init(lumpetIdx);
}

void ILumpet::Init(int lumpetIdx) {
    const auto row = Tables::GetTable<Kestovan::LumpetBasic>()->GetData(lumpetIdx);
    if (!row)
        return;
    // Without a row this is not reached: `idx` stays 0, and the roster's bonus is not followed.
    idx = lumpetIdx;
    loadPath = row->lumpit_prefab;
    Kestovan::LumpetBasicExtention::ValueAdditive().Subscribe(disposables,
                                                              [this](float bonus) { valueAddtive = bonus; });
}

void ILumpet::Init(int lumpetIdx, const Ref<InGameLumpet>& unit) {
    Init(lumpetIdx);
    if (const auto row = Tables::GetTable<Kestovan::LumpetBasic>()->GetData(lumpetIdx))
        for (const int skillIdx :
             {row->lumpet_value_skill, row->lumpet_move_skill, row->lumpet_slot_skill, row->lumpet_skill})
            AllocSkill(skillIdx, unit);
}

void ILumpet::AllocSkill(int skillIdx, const Ref<InGameLumpet>& unit) {
    const auto row = Tables::GetTable<Kestovan::LumpetSkill>()->GetData(skillIdx);
    // An index below 1 or without a row adds nothing, so `Skills` can hold fewer than four and a
    // position in it does not prove a skill's kind.
    if (skillIdx < 1 || !row)
        return;
    if (auto skill = MakeSkill(static_cast<SkillType>(row->type))) {
        skill->Init(skillIdx, unit);
        // The plain pointer is taken before the move below empties `skill`. It stays valid because
        // moving a `unique_ptr` leaves the object where it is.
        if (skill->Updates())
            updating.push_back(skill.get());
        Skills.push_back(std::move(skill));
    }
}

void ILumpet::RefreshSkillLevel() {
    // Levels come first, since the stats summed below are read from the skills.
    for (const auto& skill : Skills)
        skill->SetSkillLevel(idx);
    const auto row = Tables::GetTable<Kestovan::LumpetBasic>()->GetData(idx);
    if (!row)
        return;
    const auto withSkills = [this](LumpetStat stat, int base) {
        // Skill points join the row's base before the conversion: a base of 30 and 5 from skills
        // are converted as 35, not separately.
        return StatFromTable(stat, base + GetLumpetStatValueBySkill(stat));
    };
    moveSpeed = withSkills(LumpetStat::MoveSpeed, row->move_speed);
    slotSpeed = withSkills(LumpetStat::SlotSpeed, row->slot_speed);
}

// The skills are disposed but stay in the list, so the pointers in `updating` remain valid.
void ILumpet::Dispose() {
    disposables.Renew();
    for (const auto& skill : Skills)
        skill->Dispose();
}

int ILumpet::GetLumpetStatValueBySkill(LumpetStat stat) const {
    int sum = 0;
    for (const auto& skill : Skills)
        sum += skill->GetLumpetStatValue(stat);
    return sum;
}

bool ILumpet::SendTriggerCondition(SkillTrigger trigger) {
    bool fired = false;
    // `|=` does not short-circuit, so the skills after one that fired still receive the trigger.
    for (const auto& skill : Skills)
        fired |= skill->Active(trigger);
    return fired;
}

void ILumpet::EndSkill(SkillEndTrigger endTrigger) {
    for (const auto& skill : Skills)
        skill->End(endTrigger, false);
}

void ILumpet::ForceEnd() {
    for (const auto& skill : Skills)
        skill->End(SkillEndTrigger::None, true);
}

void ILumpet::UpdateSkill() {
    for (Skill* const skill : updating)
        skill->OnUpdate();
}

// An addition of 0.2 followed by 0.1 leaves 0.2. As the fields start from 0, a negative addition
// has no effect.
void ILumpet::ChangeStat(LumpetStat statType, float additive) {
    switch (statType) {
    case LumpetStat::ValueAddtive: add_valueAddtive = std::max(add_valueAddtive, additive); break;
    case LumpetStat::MoveSpeed: add_moveSpeed = std::max(add_moveSpeed, additive); break;
    case LumpetStat::SlotSpeed: add_slotSpeed = std::max(add_slotSpeed, additive); break;
    case LumpetStat::Probability: break;
    }
}

// Clears just what `ChangeStat` gathered; the derived speeds and the aura's values stay.
void ILumpet::ClearStat() {
    add_valueAddtive = 0;
    add_slotSpeed = 0;
    add_moveSpeed = 0;
}

// A row is listed once however often its area skill reaches the Lumpet, so additions are not
// counted and a single removal ends it.
void ILumpet::AddSkillBuff(int skillIdx) {
    if (!HasSkillBuff(skillIdx))
        lumpetBuffList.push_back(skillIdx);
}
