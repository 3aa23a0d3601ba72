#pragma once

#include "game/tables/FacilityTables.h"

/// Lookups in the floor table by the stage being played.
namespace Kestovan::FacilityFloorExtention {

/// The set of rows in force, named by its first stage; 0 when none has started.
int GetStageByGameType();
std::vector<const FacilityFloorData*> GetListByGameType();

} // namespace Kestovan::FacilityFloorExtention
