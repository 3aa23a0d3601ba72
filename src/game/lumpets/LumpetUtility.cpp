/*
 * Looks up a Lumpet's skill levels and stat values from the tables and the player's records. A
 * stat takes two steps: the Lumpet's level gives the level of one skill, then that skill's row and
 * the Lumpet's base give the number. Missing rows end in nothing or 0, so callers needn't check
 * the tables first.
 */
#include "game/lumpets/LumpetUtility.h"

#include "engine/draw/ColorTag.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/skills/SkillTypes.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"

using Kestovan::Tables;

namespace ProjectUtility {

std::optional<int> GetLumpetSkillLevel(int lumpetIdx, int lumpetLv, LumpetStat stat) {
    const auto basic = Tables::GetTable<Kestovan::LumpetBasic>()->GetData(lumpetIdx);
    if (!basic)
        return std::nullopt;
    const auto upgrade = Tables::GetTable<Kestovan::LumpetUpgrade>()->GetData(basic->lumpet_grade, lumpetLv);
    if (!upgrade)
        return std::nullopt;
    // The additive value has no level column of its own: its skill rises with the Lumpet, so level
    // 7 gives skill level 7. The other three read theirs from the upgrade row.
    switch (stat) {
    case LumpetStat::ValueAddtive: return lumpetLv;
    case LumpetStat::MoveSpeed: return upgrade->passive_skill_2_lv;
    case LumpetStat::SlotSpeed: return upgrade->passive_skill_3_lv;
    case LumpetStat::Probability: return upgrade->active_skill_lv;
    }
    return std::nullopt;
}

int GetLumpetStatValue(int lumpetIdx, LumpetStat stat, int& skillLv, bool prevLv) {
    const auto owned = CurMode().FindLumpet(lumpetIdx);
    int level = owned ? owned->LumpetLv : 1;
    // Level 1 has no level before it, so asking for the previous one there gives the level 1 value
    // again.
    if (prevLv && level > 1)
        --level;
    const std::optional<int> skillLevel = GetLumpetSkillLevel(lumpetIdx, level, stat);
    // A failed lookup leaves 0 here together with a result of 0; found rows give the table's
    // level.
    skillLv = skillLevel.value_or(0);
    return skillLevel ? GetLumpetStatTargetValue(lumpetIdx, stat, skillLv) : 0;
}

int GetLumpetStatTargetValue(int lumpetIdx, LumpetStat stat, int targetSkillLv) {
    const auto basic = Tables::GetTable<Kestovan::LumpetBasic>()->GetData(lumpetIdx);
    if (!basic)
        return 0;
    // Only the chance has its base in the skill's own row.
    const auto raised = [targetSkillLv](int skillIdx, std::optional<int> base) {
        const auto skill = Tables::GetTable<Kestovan::LumpetSkill>()->GetData(skillIdx);
        // The base already holds skill level 1, hence the minus one: base 10 with an increase of 5
        // gives 10 at level 1 and 20 at level 3.
        return skill ? base.value_or(skill->probability) + skill->inc_value * (targetSkillLv - 1) : 0;
    };
    switch (stat) {
    case LumpetStat::ValueAddtive: return raised(basic->lumpet_value_skill, basic->value_additive);
    case LumpetStat::MoveSpeed: return raised(basic->lumpet_move_skill, basic->move_speed);
    case LumpetStat::SlotSpeed: return raised(basic->lumpet_slot_skill, basic->slot_speed);
    case LumpetStat::Probability: return raised(basic->lumpet_skill, std::nullopt);
    }
    return 0;
}

std::string GetLumpetGradeText(int grade) {
    switch (grade) {
    case Config::ManagerGrade::Unique:
        return Colored(Tr("str_lumpet_unique"), Config::GetTextColor("LumpetCard_Unique"));
    case Config::ManagerGrade::Rare: return Colored(Tr("str_lumpet_rare"), Config::GetTextColor("LumpetCard_Rare"));
    case Config::ManagerGrade::Noraml:
        return Colored(Tr("str_lumpet_normal"), Config::GetTextColor("LumpetCard_Normal"));
    default: return Colored("", {});
    }
}

int GetAllLumpetLevel() {
    int sum = 0;
    for (const auto& owned : MainData().LumpetData)
        sum += owned->LumpetLv;
    return sum;
}

} // namespace ProjectUtility
