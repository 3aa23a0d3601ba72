/*
 * Turns one table row into a skill that a trigger can fire. Init copies the row's numbers, Active
 * checks trigger, roll and lock before it hands over to DoAction, and NextAction plays a queue of
 * timed steps for the subclasses.
 */
#include "game/skills/Skill.h"

#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/skills/SkillTypes.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"

using Kestovan::Tables;

namespace {

constexpr int Certain = 1000;

} // namespace

void Skill::Init(int skillIdx, const Ref<InGameLumpet>& unit) {
    targetLumpet = unit;
    skill_idx = skillIdx;
    ActionQueue.clear();
    const auto row = Tables::GetTable<Kestovan::LumpetSkill>()->GetData(skillIdx);
    if (!row)
        return;
    skillType = static_cast<SkillType>(row->type);
    triggerCondition = static_cast<SkillTrigger>(row->trigger_type);
    probability = row->probability;
    incValue = row->inc_value;
    followStatType = row->follow_stat_type;
}

const Kestovan::LumpetSkillData& Skill::Row() const {
    return *Tables::GetTable<Kestovan::LumpetSkill>()->GetData(skill_idx);
}

void Skill::SetSkillLevel(int lumpetIdx) {
    const auto owned = CurMode().FindLumpet(lumpetIdx);
    if (!owned) {
        // Level 1 adds nothing to the stat, but being above 0 it still keeps the skill from
        // firing.
        Level = 1;
        return;
    }
    const auto stat = static_cast<LumpetStat>(followStatType);
    Level = ProjectUtility::GetLumpetSkillLevel(lumpetIdx, owned->LumpetLv, stat).value_or(Level);
}

int Skill::GetLumpetStatValue(LumpetStat stat) const {
    // With incValue 50, level 3 adds 50 * 2 = 100.
    return followStatType == static_cast<int>(stat) ? incValue * (Level - 1) : 0;
}

bool Skill::IsActiveChance() const {
    // A probability of 250 wins on rolls 1 to 250 out of 1000; 0 never wins and 1000 always does.
    return Dice().Inclusive(1, Certain) <= Probability();
}

bool Skill::Active(SkillTrigger trigger) {
    if (activing || trigger != triggerCondition || !IsActiveChance() || IsLock())
        return false;
    DoAction();
    return true;
}

void Skill::NextAction() {
    if (!targetLumpet || ActionQueue.empty())
        return;
    // The step leaves the queue before it runs, so it may refill ActionQueue without being
    // destroyed during its own call.
    const auto step = std::move(ActionQueue.front());
    ActionQueue.erase(ActionQueue.begin());
    targetLumpet->After(step(), {this, [this] { NextAction(); }});
}
