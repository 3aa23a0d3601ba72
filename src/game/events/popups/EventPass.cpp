/*
 * Gathers what the pass screens need from the event record in the user data, the event tables and
 * the current indices in `EventSystem`. Nothing is cached, so a caller sees the state of the
 * moment. With no event opened the mission list is empty, and a list sized by it shows no rows.
 */
#include "game/events/popups/EventPass.h"

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/PassItemReward.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/EventTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/UserDataMode.h"

using Kestovan::EventDate;
using Kestovan::EventMission;
using Kestovan::EventMissionData;
using Kestovan::EventReward;
using Kestovan::Tables;

namespace EventPass {

EventData& Record() {
    // Both pointers are followed unchecked, so the current event data must exist before this is
    // called.
    return *UserData().CurEventData->EventData;
}

Maybe<const Kestovan::EventDateData> OpenedEvent() {
    return Tables::GetTable<EventDate>()->GetData(GameRoot::Instance().EventSystem->CurOpenedEventIdx.Get());
}

std::vector<const EventMissionData*> OpenedMissions() {
    const auto event = OpenedEvent();
    if (!event)
        return {};
    return Tables::GetTable<EventMission>()->Where(&EventMissionData::stage_idx, event->stage_idx);
}

Maybe<const Kestovan::EventRewardData> Reward(int level) {
    return Tables::GetTable<EventReward>()->GetData(GameRoot::Instance().EventSystem->CurRewardIdx, level);
}

bool OwnsPremium() {
    return GameRoot::Instance().ShopSystem->EventPass;
}

void BuildRows(const Prototype<PassItemReward>& prototype, const Ref<Node>& content,
               std::vector<Ref<PassItemReward>>& rows, int count) {
    // Rows are added and not removed: with 12 made and a count of 10, rows 11 and 12 stay hidden
    // for later use.
    while (Count(rows) < count)
        rows.push_back(prototype.Make(content));
    for (const Ref<PassItemReward>& row : rows)
        row->SetActive(false);
    for (int level = 1; level <= count; ++level) {
        // Level n sits at index n - 1, which `PopupEventEnter::GetPassRow` relies on.
        const Ref<PassItemReward>& row = rows.at(level - 1);
        row->SetActive(true);
        row->Set(level);
    }
}

} // namespace EventPass
