/*
 * Computes a monument's cost, reward and reward cap at a level by compounding the row's figure
 * through the upgrade bands; the getters that use Grow differ only in the figure and the column
 * they pass.
 */
#include "game/tables/MonumentUpgradeExtention.h"
#include "engine/base/BigInt.h"
#include "game/tables/IslandTables.h"
#include "game/tables/Tables.h"

namespace Kestovan::MonumentUpgradeExtention {

namespace {

BigInt Grow(BigInt figure, int MonumentUpgradeData::* increment, int level) {
    const BigInt perMille = 1000;
    int step = 1;
    for (const MonumentUpgradeData& band : Tables::GetTable<MonumentUpgrade>()->DataList()) {
        const BigInt factor = band.*increment;
        // The step carries over from band to band, so the rows must come in ascending level. With
        // bands at 10 and 20, level 12 takes nine steps by the first factor and three by the
        // second.
        for (; step < band.level && step <= level; ++step)
            (figure *= factor) /= perMille;
        if (band.level > level)
            return figure;
    }
    return 0;
}

} // namespace

BigInt GetCostValueIncrement(const MonumentListData& monument, int level) {
    return Grow(monument.cost_value, &MonumentUpgradeData::cost_value_increment, level);
}

BigInt GetRewardValueIncrement(const MonumentListData& monument, int level) {
    return Grow(monument.reward_value, &MonumentUpgradeData::value_increment, level);
}

BigInt GetRewardMaxValueIncrement(const MonumentListData& monument, int level) {
    return Grow(monument.reward_max_value, &MonumentUpgradeData::value_max_increment, level);
}

int GetProduceTimeDecrement(const MonumentListData& monument, int /*level*/) {
    return monument.produce_time;
}

} // namespace Kestovan::MonumentUpgradeExtention
