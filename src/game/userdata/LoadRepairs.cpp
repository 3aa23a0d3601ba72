#include "game/userdata/LoadRepairs.h"

#include "game/core/TimeSystem.h"
#include "game/tables/EventTables.h"
#include "game/tables/FacilityTables.h"
#include "game/userdata/records/PlayerProgress.h"

using Kestovan::FacilityStageData;
using Kestovan::Tables;

namespace LoadRepairs {

void MatchFacilitiesToStage(StageData& stage) {
    const auto rows = Tables::GetTable<Kestovan::FacilityStage>()->Where(&FacilityStageData::stage, stage.StageIdx);
    const auto stored = std::exchange(stage.FacilityState, {});
    for (const auto& [idx, facility] : stored)
        if (std::ranges::count(rows, idx, &FacilityStageData::facility_idx) > 0)
            stage.FacilityState.Add(idx, facility);
    for (const FacilityStageData* row : rows)
        if (!stage.FacilityState.Contains(row->facility_idx))
            stage.FacilityState.Add(row->facility_idx, std::make_shared<FacilityData>(row->facility_idx, false));
    stage.Init(stage.StageIdx);
}

void AddMissingCeoHouse(PlayerProgress& progress) {
    constexpr std::string_view HouseTutorial = "60";
    constexpr int House = MonumentData::CeoHouseIdx;
    auto& monuments = progress.mainData->MonumentDic;
    if (!monuments.Contains(House) && std::ranges::count(progress.Tutorial, HouseTutorial) > 0)
        monuments.Set(House, std::make_shared<MonumentData>(House, TimeSystem::GetCurTime(), 1, 0));
}

void RefillTicketsUntilFirstClear(TowerData& tower) {
    if (tower.clearStage.empty())
        tower.ticketCount.Set(DefineValue("lumpet_tower_ticket_count"));
}

void InitEventStage(IUserDataMode& eventSet) {
    const int eventIdx = eventSet.EventData->EventIdx;
    if (eventIdx <= 0)
        return;
    // An event that has left the schedule keeps its records, so that it can still be settled.
    if (const auto event = Tables::GetTable<Kestovan::EventDate>()->GetData(eventIdx))
        eventSet.StageData->Init(event->stage_idx);
}

} // namespace LoadRepairs
