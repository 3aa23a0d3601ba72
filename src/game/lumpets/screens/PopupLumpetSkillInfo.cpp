/*
 * Describes one passive skill at its present level and lists the levels still to come. The upgrade
 * rows of the Lumpet's grade give both the highest skill level and the Lumpet level that opens
 * each one.
 */
#include "game/lumpets/screens/PopupLumpetSkillInfo.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/draw/ColorTag.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/skills/SkillTypes.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"

#include <algorithm>

using Kestovan::LumpetUpgradeData;

REGISTER_COMPONENT(LumpetSkillInfoSub)
REGISTER_COMPONENT(PopupLumpetSkillInfo)

namespace {

/// How the skills' descriptions in the text tables mark their figures, which stay in that colour once reached.
constexpr std::string_view Highlight = "#077200";

} // namespace

void LumpetSkillInfoSub::Init(int skillLv, const std::string& description, bool subOn, int needLv) const {
    lv->SetText(LumpetDisplay::LevelText(skillLv));
    // The figures' highlight colour is swapped for grey, so a level not yet reached doesn't look
    // like one in force.
    desc->SetText(ReplaceAll(description, Highlight, ColorCode(Config::GetTextColor("Default_Gray"))));
    subObj->SetActive(subOn);
    subDesc->SetText(Tr("str_lumpet_skill_open", needLv));
}

void PopupLumpetSkillInfo::Init(int id, LumpetStat stat) const {
    const auto basic = LumpetDisplay::Basic(id);
    if (!basic)
        return;
    const auto skill = LumpetDisplay::PassiveSkill(*basic, stat);
    if (!skill)
        return;
    // Only `MoveSpeed` picks the first column; any other stat reads the second.
    const auto column =
        stat == LumpetStat::MoveSpeed ? &LumpetUpgradeData::passive_skill_2_lv : &LumpetUpgradeData::passive_skill_3_lv;
    const auto rows =
        Kestovan::Tables::GetTable<Kestovan::LumpetUpgrade>()->Where(&LumpetUpgradeData::grade, basic->lumpet_grade);
    // The highest skill level is the largest entry in that column, so it stays 0 if the grade has
    // no rows.
    int maxLv = 0;
    for (const LumpetUpgradeData* row : rows)
        maxLv = std::max(maxLv, row->*column);

    int curLv = 0;
    const int value = ProjectUtility::GetLumpetStatValue(id, stat, curLv);
    skillName->SetText(Tr(skill->name));
    LumpetDisplay::ShowSkillIcon(skillIcon, *skill);
    mainDesc->SetText(LumpetDisplay::DescribePassive(*skill, stat, value));
    skillLevel->SetText(Tr("str_lumpet_skill_popup_desc1", curLv, maxLv));

    for (int level = 1; level <= Count(subList); ++level) {
        const auto& line = subList[level - 1];
        line->SetActive(level > curLv && level <= maxLv);
        if (!line->IsActiveSelf())
            continue;
        // Finds the first row with exactly this skill level, so the rows must run upwards by
        // Lumpet level for it to be the earliest. Skill levels 0, 1, 1, 2 put the opening of level
        // 1 at the second row.
        const auto opening = std::ranges::find(rows, level, column);
        const int target = ProjectUtility::GetLumpetStatTargetValue(id, stat, level);
        line->Init(level, LumpetDisplay::DescribePassive(*skill, stat, target), level == curLv + 1,
                   opening == rows.end() ? 1 : (*opening)->level);
    }
}
