#include "game/tower/battle/TowerRps.h"

#include "game/core/Config.h"

#include <gtest/gtest.h>

namespace {

using enum Config::RpsResult;

TEST(TowerRpsTest, RockBeatsScissorsBeatPaperBeatsRock) {
    struct Case {
        int boss;
        int lumpet;
        Config::RpsResult result;
    };
    // Scissors 1, rock 2, paper 3; a unit of no type only draws against scissors and wins against paper, and a boss of
    // no type beats everyone.
    const Case cases[] = {
        {1, 1, Draw}, {1, 2, Win},  {1, 3, Defeat}, {1, 0, Draw},   {2, 1, Defeat},
        {2, 2, Draw}, {2, 3, Win},  {2, 7, Defeat}, {3, 1, Win},    {3, 2, Defeat},
        {3, 3, Draw}, {3, -1, Win}, {0, 2, Defeat}, {4, 3, Defeat}, {-1, 1, Defeat},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectUtility::CheckTowerLumpetProperty(c.boss, c.lumpet), c.result)
            << "boss " << c.boss << ", unit " << c.lumpet;
}

} // namespace
