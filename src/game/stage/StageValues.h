#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"

// Measures of the stage being played. A facility that has not loaded yet counts for nothing.

namespace ProjectUtility {

/// What the stage, as it runs now, earns in that time: a whole amount for each second. 0 without a stage.
BigInt GetOfflineValue(int seconds);
/// The summed value of the open start and work facilities.
BigInt CurFacilitySumValue();
/// The start facility's value and that of the first `floor` work facilities.
BigInt GetFacilityObjectValueSum(int floor);

/// The open event's stage in an event, or else the record set's.
int GetRunStage();
/// The last main stage; 0 when there is none.
int MaxStageIdx();
bool IsProductionFacilityOpen();

/// Whole seconds since the stage was started; 0 when that is not known.
int64_t GetDiffTimeByStageStartTime();
/// The seconds left of `limit` since `start`; negative once it has passed.
int RemainCalculatetime(DateTime start, int limit);

/// Announces a new slot, or with a `slotIdx` of -1 a new facility, and then lets the exit give its notice again.
void CloseActionNotiSequence(int facilityIdx, int slotIdx);
/// Slots open by themselves as their managers grow, so there is nothing to do.
inline void OpenFacilitySlot(int /*facilityIdx*/, int /*facilityFloor*/) {}

} // namespace ProjectUtility
