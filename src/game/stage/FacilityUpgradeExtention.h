#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "game/tables/FacilityTables.h"

#include <vector>

// No table holds a facility's value, price or time at a level. They follow from the level before, with every division
// cut at once, so they are worked out on entering a stage and only looked up afterwards.

namespace Kestovan {

/// One level of one facility, before buffs.
struct FacilityUpgradeAlreadyData {
    FacilityUpgradeAlreadyData Clone() const { return *this; }

    int level = 0;
    /// For the start facility, how many Lumpets may walk.
    BigInt ObjectValue;
    /// Of the step to the next level.
    BigInt UpgradePrice;
    /// Seconds.
    float ProductTime = 0;
};

namespace FacilityUpgradeExtention {

/// Rebuilds the cache. The band of steps is that of the current record set's stage, so set that first.
void CalculateUpgradeTable(int stageIdx);
/// Nothing for a facility or level that the stage does not have.
Shared<const FacilityUpgradeAlreadyData> GetUpgradeData(int facilityIdx, int level);
int GetMaxLevel(int facilityIdx);
/// The price of going from `level` to `increaseLv`: as far towards `limitLv` as the money goes, one level at least.
BigInt GetMaxUpgradePrice(int facilityIdx, int level, const BigInt& curMoney, int limitLv, int& increaseLv);
/// The grade levels at or below `curLv` (0 for none) and above it (1 for none).
void GetLimitLevel(int curLv, int& preLimitValue, int& limitValue);
/// The band in force, named by its first stage, and its rows.
int GetStageByGameType();
std::vector<const FacilityUpgradeData*> GetListByGameType();

} // namespace FacilityUpgradeExtention

} // namespace Kestovan
