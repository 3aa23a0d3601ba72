#pragma once

#include "engine/base/Callback.h"
#include "game/managers/placement/ManagerTeam.h"

namespace ProjectUtility {

/// Notes how the facility stands before its team becomes `equipManagerIdx`, or before `upgardeManagerIdx` (or -1) gains
/// a level. Run the answer after the change: it shows over the facility what has got better.
Callback<> DiffBuffCheck(int facilityIdx, const ManagerTeam& equipManagerIdx, int upgardeManagerIdx);

/// Closes the popups and shows what a seated manager's coming level-up does for its facility. Call it before the level
/// changes. An open placement popup decides by its own team, which it then applies.
void PreviewManagerLevelUp(int managerIdx, int equipFacilityIdx);

} // namespace ProjectUtility
