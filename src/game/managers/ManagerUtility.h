#pragma once

#include "engine/base/Ref.h"
#include "game/core/Config.h"

#include <string>

class FacilityData;

// What a manager card is worth and where it sits. All but `GetAllManagerLevel` read the record set in play, and a
// missing row gives a neutral answer.

namespace ProjectUtility {

/// The speed that the manager adds, as a fraction. Its own facility adds a bonus; -1 asks about none. One that is not
/// owned counts as level 1.
float GetManagerBuffValue(int managerIdx, bool nextLv, int facilityIdx);
/// The first key of its `ManagerUpgrade` rows, or -1.
int GetManagerUpgradeIdx(int managerIdx);
/// That facility is the manager's own.
bool IsSynergyManager(int managerIdx, int facilityIdx);

/// The facility of the stage, other than `ignoreFacilityIdx`, on which it sits, or nothing; -1 ignores none.
Shared<FacilityData> FacilityThatSeats(int managerIdx, int ignoreFacilityIdx);
bool IsEquipManager(int managerIdx, int ignoreFacilityIdx);
bool IsEquipRouletteManager(int managerIdx);
/// Empties the seat that `IsEquipManager` finds.
void UnEquipManager(int managerIdx, int ignoreFacilityIdx);

/// The name of a `Config::ManagerGrade`, tagged with its colour.
std::string GetManagerGradeText(int grade);
/// The grade's short name.
std::string GetManagerGradeTextNoColor(int grade);
/// The name of a `Config::ManagerType`.
std::string GetManagerTypeName(int manager_type);

/// It is owned, below its top level, and the player has the cards and the material.
bool IsPossibleLevelupManager(int managerIdx);
/// The summed levels of the owned managers that sit on the facility.
int GetSumManagerLv(int facilityIdx);
/// The summed levels of the main record set's managers.
int GetAllManagerLevel();

} // namespace ProjectUtility
