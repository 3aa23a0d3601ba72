// Quests, achievements and story scenes.

#include "drive/commands/QuestCommands.h"

#include "drive/Command.h"
#include "drive/Failure.h"
#include "game/core/GameRoot.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/HistoryBook.h"
#include "game/quests/HistoryUnlock.h"
#include "game/quests/QuestClaim.h"
#include "game/quests/QuestSystem.h"
#include "game/tables/QuestTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HistoryData.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/UserDataMode.h"

using Kestovan::Tables;

namespace Drive {

namespace {

// Turns a missing record into a failed line, so that callers can use the reference without a check
// of their own.
QuestData& Quest(int order) {
    const auto quest = QuestSystem::Record(order);
    if (!quest)
        Fail("this stage has no quest {}", order);
    return *quest;
}

// Sets the progress to exactly the target in the quest's table row, whatever it was before. The
// quest is not claimed by this. Quest() comes first, so an unknown order fails before its row is
// dereferenced.
void FinishQuest(int order) {
    QuestData& quest = Quest(order);
    quest.QvProperty.Set(QuestSystem::Row(order)->quest_value);
}

// The count is a total and not an addition: with 2 quests received and a count of 5, marking goes
// on until ReceivedCount gives 5. The total is read again before each quest, and if it is reached
// already, nothing is marked. Should the list run out first, the command ends without failing.
void ReceiveQuests(std::optional<int> count) {
    const int needed =
        Tables::GetTable<Kestovan::StageSet>()->GetData(CurMode().StageData->StageIdx)->quest_clear_count;
    for (const auto& quest : CurMode().QuestData) {
        if (QuestSystem::ReceivedCount() >= count.value_or(needed))
            return;
        MarkQuestReceived(quest->QuestOrder);
        GameRoot::Instance().QuestSystem->NextQuest();
    }
}

// Without a number every entry goes. With one, the comparison against the optional holds only for
// entries of that scene, and a scene that has no entry leaves the list as it was.
void LockStory(std::optional<int> idx) {
    std::erase_if(UserData().CompleteHistory, [idx](const auto& entry) { return !idx || entry->HistoryIdx == idx; });
}

// The table is asked first, so an unknown number fails before any record is touched.
void UnlockStory(int idx) {
    const auto scene = Tables::GetTable<Kestovan::HistoryCondition>()->GetData(idx);
    if (!scene)
        Fail("there is no story scene {}", idx);
    // The old entry has to go before the check, so that CheckHistory meets the scene without one.
    // It is handed the scene's own condition (type, target and value), not its number.
    LockStory(idx);
    ProjectUtility::CheckHistory(static_cast<HistoryUnLockType>(scene->unlock_type), scene->unlock_target_idx,
                                 scene->unlock_value);
}

} // namespace

void SeeAllStories() {
    // A load takes a city's farewell as proof that it was cleared, and hands out its monument.
    const auto isStillAhead = [](const Kestovan::HistoryConditionData& scene) {
        // The target is read as a city for every scene, but the result counts only for scenes of
        // type StageClear. The farewell of city 3 is still ahead unless 3 is among the cleared
        // cities, or is the current city with its clear flag set.
        const UserDataMain& records = MainData();
        const int city = scene.unlock_target_idx;
        const bool isCleared =
            records.ClearCityIdx.Contains(city) || (city == records.CityIdx && records.StageClearFlag.Get());
        return scene.unlock_type == static_cast<int>(HistoryUnLockType::StageClear) && !isCleared;
    };
    // Scenes that have an entry are passed over, so a second call adds no duplicates and leaves
    // existing entries unchanged.
    for (const auto& scene : Tables::GetTable<Kestovan::HistoryCondition>()->DataList())
        if (!HistoryBook::Entry(scene.idx) && !isStillAhead(scene))
            UserData().CompleteHistory.push_back(std::make_shared<HistoryData>(scene.idx, true));
}

// A slot of the panel can hold -1 for no quest, and FinishQuest would fail on that, so each order
// is looked up first.
void FinishShownQuests() {
    for (const int order : CurMode().QuestActiveOrders)
        if (QuestSystem::Record(order))
            FinishQuest(order);
}

DRIVE_COMMAND("finish-quest ORDER", "brings it to its target, ready to be claimed", FinishQuest);
DRIVE_COMMAND("receive-quests [COUNT]",
              "marks the stage's first quests as claimed, unpaid, until that many are (by default, enough to clear it)",
              ReceiveQuests);
DRIVE_COMMAND("see-stories",
              "marks every story scene as seen and paid, but for the farewells of cities not yet cleared; `stage` and "
              "`island` do so too",
              SeeAllStories);
DRIVE_COMMAND("lock-story [SCENE]", "locks it again, or all of them", LockStory);
DRIVE_COMMAND("unlock-story SCENE", "unlocks it afresh, with its announcement", UnlockStory);
DRIVE_COMMAND("achieve IDX PROGRESS", "sets the progress of that achievement or daily mission",
              [](int idx, int progress) {
                  GameRoot::Instance().AchievementSystem->GetAchievementModel(idx)->progress.Set(progress);
              });

DRIVE_VALUE("active-quest SLOT", "the order of the quest in slot 0, 1 or 2; -1 for none",
            [](int slot) { return CurMode().QuestActiveOrders.at(slot); });
DRIVE_VALUE("quest-progress ORDER", "its progress", [](int order) { return Quest(order).QvProperty.Get(); });
// Going through Quest() makes an order without a record fail with a message before the table row
// is read.
DRIVE_VALUE("quest-reward ORDER", "how much it pays",
            [](int order) { return QuestSystem::Row(Quest(order).QuestOrder)->reward_value; });
DRIVE_VALUE("quests-received", "how many of the stage's quests are claimed", QuestSystem::ReceivedCount);
DRIVE_VALUE("achieved IDX", "the progress of that achievement or daily mission",
            [](int idx) { return GameRoot::Instance().AchievementSystem->GetProgress(idx); });

} // namespace Drive
