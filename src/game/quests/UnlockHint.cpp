#include "game/quests/UnlockHint.h"

#include "engine/base/EnumNames.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/quests/QuestSystem.h"
#include "game/quests/screens/QuestLook.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

using Kestovan::Tables;

namespace {

constexpr int NoCondition = -1;

std::string Soon() {
    return Tr("str_locked_soon");
}

/// The full sentence of a quest of this stage, or empty.
std::string QuestSentence(int order) {
    const auto row = QuestSystem::Row(order);
    const auto kind = row ? Tables::GetTable<Kestovan::QuestType>()->GetData(row->quest_type) : nullptr;
    if (!kind)
        return "";
    return ProjectUtility::GetChangePromiseString(Tr(kind->desc), row->quest_object_idx, row->quest_value);
}

} // namespace

std::string ProjectUtility::StageOpenHint(int stage) {
    // A closed feature waits on a stage beyond the last, which is no goal to name.
    if (!Tables::GetTable<Kestovan::StageSet>()->GetData(stage))
        return Soon();
    return Tr("str_locked_at_stage", stage);
}

std::string ProjectUtility::ContentsOpenHint(Config::ContentsOpenType opentype) {
    const auto row = Tables::GetTable<Kestovan::ContentsOpen>()->GetData(NameOf(opentype));
    if (!row)
        return Soon();
    const int stage = CurMode().StageData->StageIdx;
    if (row->condition_stage != NoCondition && stage < row->condition_stage)
        return StageOpenHint(row->condition_stage);
    if (row->condition_quest != NoCondition && stage == row->condition_stage)
        if (const std::string quest = QuestSentence(row->condition_quest); !quest.empty()) {
            // The island has no quests to finish, so it names the city where the quest waits.
            const auto city = Tables::GetTable<Kestovan::CityList>()->GetData(stage);
            if (GameRoot::Instance().CurGameType() == GameType::OutGame && city)
                return Tr("str_locked_by_quest_in_city", Tr(city->city_name), quest);
            return Tr("str_locked_by_quest", quest);
        }
    return Soon();
}
