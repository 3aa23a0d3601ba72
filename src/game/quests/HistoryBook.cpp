/*
 * Answers the history book's questions from the scene and heading tables and the player's unlocked
 * scenes. ScenesOf selects table rows, and TallyOf checks each of a page's scenes against the
 * stored entries to count them and spot an uncollected reward. Nothing is cached here, so each
 * call sees the records as they stand.
 */
#include "game/quests/HistoryBook.h"

#include "engine/base/Ref.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HistoryData.h"

#include <algorithm>

using Kestovan::HistoryConditionData;
using Kestovan::Tables;

Shared<HistoryData> HistoryBook::Entry(int historyIdx) {
    for (const auto& entry : UserData().CompleteHistory)
        if (entry->HistoryIdx == historyIdx)
            return entry;
    return nullptr;
}

HistoryBook::Tally HistoryBook::TallyOf(int page) {
    Tally tally;
    for (const HistoryConditionData* scene : ScenesOf(page)) {
        ++tally.total;
        if (const auto entry = Entry(scene->idx)) {
            ++tally.unlocked;
            // One uncollected scene is enough, and later ones cannot undo it.
            tally.hasReward |= !entry->ReceviedReward;
        }
    }
    return tally;
}

HistoryBook::Scenes HistoryBook::ScenesOf(int page, int section, int group) {
    return Tables::GetTable<Kestovan::HistoryCondition>()->Where([=](const HistoryConditionData& scene) {
        return scene.main_category == page && (section == Whole || scene.sub_category == section) &&
               (group == Whole || scene.group_id == group);
    });
}

HistoryBook::Scenes HistoryBook::FirstOfEach(const Scenes& scenes, int HistoryConditionData::* column) {
    Scenes firsts;
    // Scenes whose column reads 1, 1, 2, 1 yield the first and the third.
    for (const HistoryConditionData* scene : scenes)
        if (std::ranges::count(firsts, scene->*column, column) == 0)
            firsts.push_back(scene);
    return firsts;
}

Maybe<const Kestovan::HistoryListData> HistoryBook::Heading(int page, int section, int group) {
    return Tables::GetTable<Kestovan::HistoryList>()->Find([=](const auto& heading) {
        // Whole is matched literally here: it finds headings that store -1 in that column, while
        // in ScenesOf it lifts the condition.
        return heading.main_category == page && heading.sub_category == section && heading.group_id == group;
    });
}

Maybe<const Kestovan::HistoryListData> HistoryBook::FirstHeading(int page, int section) {
    return Tables::GetTable<Kestovan::HistoryList>()->Find(
        [=](const auto& heading) { return heading.main_category == page && heading.sub_category == section; });
}
