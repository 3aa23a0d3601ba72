/*
 * Decides for each row of the `LocalPush` table whether and when to remind the player, and passes
 * the result to the native layer. `DelayOf` picks the rule by the row's id, and an empty delay
 * leaves the row out. The delays come from the current mode's records and the `Define` table, so
 * both must be loaded before `ScheduleAll`.
 */
#include "game/services/LocalNotification.h"

#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/services/KestovanNative.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HireCardData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/UserDataMode.h"

namespace {

// Matched against the `idx` of the table's rows, which is also the id that the notification is
// scheduled and cleared by.
enum PushId { OfflineFull = 1, FreePack = 2, FreeHire = 3, Fever = 5 };

/// The first seat whose card is still on its way. With none, there is nothing to remind of.
std::optional<double> FreeHireDelay(const std::vector<Shared<HireCardData>>& seats) {
    for (const auto& seat : seats)
        if (const int remaining = seat->FCRemainTimeProperty.Get(); seat->cardIdx != 0 && remaining >= 0)
            return remaining;
    return std::nullopt;
}

/// Nothing when the reminder is not wanted.
std::optional<double> DelayOf(int pushID) {
    const IUserDataMode& mode = CurMode();
    switch (pushID) {
    case OfflineFull: return DefineValue("offline_bonus_max_time");
    case FreePack: {
        const int remaining = mode.ShopData->ADRemainTimeProperty.Get();
        return remaining < 0 ? std::nullopt : std::optional<double>(remaining);
    }
    case FreeHire: return FreeHireDelay(mode.HireCardDatas->HireCardDataList);
    case Fever:
        if (!ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::fever))
            return std::nullopt;
        // The time for all the objects to appear one after another: a cooltime of 60 and a count
        // of 5 give 300.
        return static_cast<double>(DefineValue("fever_object_appear_cooltime")) * DefineValue("fever_object_max_count");
    // An id without a rule of its own gets a delay of 0, not an empty one, so its row is still
    // scheduled.
    default: return 0;
    }
}

const auto& PushRows() {
    return Kestovan::Tables::GetTable<Kestovan::LocalPush>()->DataList();
}

} // namespace

namespace LocalNotification {

void Init() {
    KestovanNative::AndroidNotificationChannelCreate();
}

void CallNotification(int pushID, double remainTime, const std::string& title, const std::string& context) {
    KestovanNative::AndroidLocalNotification(pushID, remainTime, title, context);
}

void ClearNotification(const std::vector<int>& pushIDs) {
    KestovanNative::ClearNotification(pushIDs);
}

void ScheduleAll() {
    for (const Kestovan::LocalPushData& row : PushRows())
        if (const std::optional<double> delay = DelayOf(row.idx))
            CallNotification(row.idx, *delay, Tr(row.title), Tr(row.desc));
}

void ClearAll() {
    std::vector<int> ids;
    // Takes all rows, also those that `ScheduleAll` skipped, since the delays may have changed
    // since then.
    for (const Kestovan::LocalPushData& row : PushRows())
        ids.push_back(row.idx);
    ClearNotification(ids);
}

} // namespace LocalNotification
