/*
 * Looks for the scenes of one kind and target that are still locked and unlocks the one with the
 * lowest value, provided the caller's value reaches it.
 */
#include "game/quests/HistoryUnlock.h"

#include "engine/base/Callback.h"
#include "game/core/GameRoot.h"
#include "game/quests/QuestSystem.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HistoryData.h"

#include <algorithm>

using Kestovan::HistoryConditionData;

void ProjectUtility::CheckHistory(HistoryUnLockType unLockType, int targetIdx, int targetValue,
                                  const Callback<>& OnEnd) {
    const GameRoot& root = GameRoot::Instance();
    const auto& unlocked = UserData().CompleteHistory;
    const auto locked = Kestovan::Tables::GetTable<Kestovan::HistoryCondition>()->Where([&](const auto& scene) {
        return scene.unlock_type == static_cast<int>(unLockType) && scene.unlock_target_idx == targetIdx &&
               std::ranges::none_of(unlocked, [&](const auto& entry) { return entry->HistoryIdx == scene.idx; });
    });
    // One call tries the lowest value alone: with 5 and 10 locked and a targetValue of 12, this
    // call unlocks 5 and leaves 10 to a later one.
    const auto next = std::ranges::min_element(locked, {}, &HistoryConditionData::unlock_value);
    // The end test stands first, as an empty list has no row to read.
    if (next == locked.end() || targetValue < (*next)->unlock_value) {
        OnEnd();
        return;
    }

    UserData().AddCompletehistory((*next)->idx);
    Badges().UpdateNotification(NotificationCategory::History);
    root.QuestSystem->Stories.Add(**next, OnEnd);
}
