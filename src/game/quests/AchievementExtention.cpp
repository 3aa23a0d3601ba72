/*
 * Turns an achievement row's type and target into an icon name and a readable label. What the
 * target number refers to depends on the type, so each label is looked up in the source that fits
 * it.
 */
#include "game/quests/AchievementExtention.h"

#include "engine/base/Format.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/ManagerUtility.h"
#include "game/quests/AchievementModel.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"

namespace Kestovan {

std::string AchievementExtention::GetTagrgetIconString(const AchievementData& row) {
    const auto kind = Tables::GetTable<AchievementType>()->GetData(row.achievement_type);
    // A type without a table row gives an empty name.
    return kind ? Format(kind->icon, row.achievement_type_target_idx) : "";
}

std::string AchievementExtention::GetTargetNameString(const AchievementData& row) {
    const int target = row.achievement_type_target_idx;
    using enum EAchievementType;
    switch (static_cast<EAchievementType>(row.achievement_type)) {
    case GetGoods:
    case UseGoods: return ProjectUtility::GetRewardString(Config::RewardType::Currency, target);
    case GetManagerGrade:
    case GetLumpetGrade: return ProjectUtility::GetManagerGradeText(target);
    case TargetFacilityLevelUp: return Tr(Tables::GetTable<FacilityBasic>()->GetData(target)->name);
    // Types without a named target show the bare number, so a target of 30 reads as 30.
    default: return std::to_string(target);
    }
}

} // namespace Kestovan
