/*
 * Finds the floor rows for the stage in play, reading it from the current record set, so a game
 * must be loaded first.
 */
#include "game/userdata/FacilityFloorExtention.h"

#include "game/tables/FacilityTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

namespace Kestovan::FacilityFloorExtention {

int GetStageByGameType() {
    return Tables::GetTable<FacilityFloor>()->StageSetOf(CurMode().StageData->StageIdx);
}

// The filter key is the first stage of the set, not StageIdx itself.
std::vector<const FacilityFloorData*> GetListByGameType() {
    return Tables::GetTable<FacilityFloor>()->Where(&FacilityFloorData::stage, GetStageByGameType());
}

} // namespace Kestovan::FacilityFloorExtention
