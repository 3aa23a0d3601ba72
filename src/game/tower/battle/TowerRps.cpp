#include "game/tower/battle/TowerRps.h"

#include "game/core/Config.h"

#include <array>

namespace ProjectUtility {

Config::RpsResult CheckTowerLumpetProperty(int bossType, int lumpetType) {
    using enum Config::RpsResult;
    // By the boss's type, then the unit's: scissors, rock, paper, and a unit of no type.
    static constexpr std::array<std::array<Config::RpsResult, 4>, 3> Outcomes{{
        {Draw, Win, Defeat, Draw},
        {Defeat, Draw, Win, Defeat},
        {Win, Defeat, Draw, Win},
    }};
    if (bossType < 1 || bossType > 3)
        return Defeat;
    const int column = lumpetType >= 1 && lumpetType <= 3 ? lumpetType - 1 : 3;
    return Outcomes[bossType - 1][column];
}

} // namespace ProjectUtility
