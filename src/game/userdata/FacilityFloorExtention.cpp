#include "game/userdata/FacilityFloorExtention.h"

#include "game/core/GameRoot.h"
#include "game/userdata/UserDataSystem.h"

namespace Kestovan::FacilityFloorExtention {

int GetStageByGameType() {
    return Tables::GetTable<FacilityFloor>()->StageSetOf(GameRoot::Instance().UserData->CurMode->StageData->StageIdx);
}

std::vector<const FacilityFloorData*> GetListByGameType() {
    return Tables::GetTable<FacilityFloor>()->Where(&FacilityFloorData::stage, GetStageByGameType());
}

} // namespace Kestovan::FacilityFloorExtention
