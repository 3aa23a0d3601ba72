/*
 * Renews a set of three different facilities whenever its time runs out. `UpdateOneSeconds` counts
 * down from the time stored in the current mode's record, and `Refresh` restarts that time, draws
 * the three and announces them.
 */
#include "game/managers/ExchangeSystem.h"

#include "engine/base/Random.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/TimeSystem.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ExchangeData.h"

#include <algorithm>

using Kestovan::ManagerCardFacilityData;

namespace {

enum RowType { MainRow = 1, EventRow };

// Looked up on each call, so it follows a change of mode.
ExchangeData& Record() {
    return *CurMode().ExchangeData;
}

} // namespace

void ExchangeSystem::Init() {
    manager_card_exchange_time = DefineValue("manager_card_exchange_time");
    manager_card_exchange_time_cost_type = DefineValue("manager_card_exchange_time_cost_type");
    manager_card_exchange_time_cost_idx = DefineValue("manager_card_exchange_time_cost_idx");
    manager_card_exchange_time_cost_value = DefineValue("manager_card_exchange_time_cost_value");
}

void ExchangeSystem::UpdateOneSeconds() {
    // Without a stored start time nothing counts down, so the first `Refresh` must come from
    // elsewhere.
    if (manager_card_exchange_time < 1 || !Record().RefreshTime.IsSet())
        return;
    RefreshTime.Set(TimeSystem::SecondsLeft(Record().RefreshTime, manager_card_exchange_time));
    if (RefreshTime.Get() < 0)
        Refresh();
}

void ExchangeSystem::Refresh() {
    Record().RefreshTime = TimeSystem::GetCurTime();
    const int first = SelectFacility({});
    // Each draw leaves out the earlier ones, so no facility comes twice.
    const int second = SelectFacility({first});
    const int third = SelectFacility({first, second});
    Record().AllocFacilities({first, second, third});
    OnRefresh.Emit();
    Badges().ChangeOnceNotification(NotificationCategory::ExchangeCheck, true);
}

int ExchangeSystem::SelectFacility(const std::vector<int>& ignoreIdxs) {
    const int type = GameRoot::Instance().CurGameType() == GameType::Event ? EventRow : MainRow;
    const auto candidates =
        Kestovan::Tables::GetTable<Kestovan::ManagerCardFacility>()->Where([&](const ManagerCardFacilityData& row) {
            return row.type == type && std::ranges::find(ignoreIdxs, row.idx) == ignoreIdxs.end();
        });

    int total = 0;
    for (const ManagerCardFacilityData* row : candidates)
        total += row->probability;
    // With weights 50, 30 and 20, a roll of 60 passes the first row, becomes 10 and lands on the
    // second.
    int roll = Dice().Inclusive(1, total);
    for (const ManagerCardFacilityData* row : candidates) {
        if (roll <= row->probability)
            return row->idx;
        roll -= row->probability;
    }
    return -1;
}
