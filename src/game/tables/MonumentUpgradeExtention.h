#pragma once

#include "engine/base/BigInt.h"
#include "game/tables/IslandTables.h"

/// A monument's figures at a level: its row's figure, stepped once for each level from 1 by the band that holds the
/// level. A level beyond the last band gives 0.
namespace Kestovan::MonumentUpgradeExtention {

BigInt GetCostValueIncrement(const MonumentListData& monument, int level);
BigInt GetRewardValueIncrement(const MonumentListData& monument, int level);
BigInt GetRewardMaxValueIncrement(const MonumentListData& monument, int level);
/// Production takes the same time at every level.
int GetProduceTimeDecrement(const MonumentListData& monument, int level);

} // namespace Kestovan::MonumentUpgradeExtention
