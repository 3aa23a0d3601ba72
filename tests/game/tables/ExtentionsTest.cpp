/*
 * Checks the helpers that read prices, stage sets and roulette slots, each on a few rows given as
 * CSV text. Three of the tests keep a live Tables object, since the helpers they call take no
 * table set.
 */
#include "engine/base/Random.h"
#include "game/tables/EventGachaExtention.h"
#include "game/tables/EventGachaRandomExtention.h"
#include "game/tables/IslandTables.h"
#include "game/tables/MonumentUpgradeExtention.h"
#include "game/tables/ShopTables.h"
#include "game/tables/TableSet.h"
#include "game/tables/Tables.h"

#include <gtest/gtest.h>

using namespace Kestovan;

TEST(TableHelpers, AMonumentTakesOneCutStepForEachLevelFromTheBandThatHoldsIt) {
    Tables tables{TableSet()};
    // Increments are in thousandths, and a row serves the levels below its own. From 5, levels 1
    // and 2 give 7.5 and 10.5, cut to 7 and 10; levels 3 and 4 double the cost; level 5 has no
    // band and gives 0.
    tables.set.Replace("MonumentUpgrade", "level,cost_value_increment\n3,1500\n5,2000");
    const MonumentListData monument{.cost_value = 5};

    int level = 0;
    for (const int cost : {5, 7, 10, 20, 40, 0})
        EXPECT_EQ(MonumentUpgradeExtention::GetCostValueIncrement(monument, level++).ToInt(), cost);
}

TEST(TableHelpers, TheStageSetIsThatOfTheLastRowThatHasStarted) {
    TableSet tables;
    tables.Replace("ShopCardpack", "idx,stage\n1,1\n2,5\n3,10001");
    for (const auto& [stage, set] : {std::pair{0, 0}, {4, 1}, {5, 5}, {9999, 5}, {10002, 10001}})
        EXPECT_EQ(tables.Get<ShopCardpack>()->StageSetOf(stage), set);
}

TEST(TableHelpers, TheRouletteLandsOnEverySlotOfItsWheelThatHasWeight) {
    Tables tables{TableSet()};
    // Wheel 1 has weight on slots 2 and 5 only. Slot 3 belongs to wheel 2, and wheel 3 has no
    // weight at all, which gives 0.
    tables.set.Replace("EventGachaRandom", "idx,order,ratio\n1,1,0\n1,2,1\n2,3,9\n1,4,0\n1,5,1\n3,6,0");
    Random random(1);
    std::set<int> landed;
    for (int spin = 0; spin < 50; ++spin)
        landed.insert(EventGachaRandomExtention::GetRandomReward(1, random));

    EXPECT_EQ(landed, (std::set{2, 5}));
    EXPECT_EQ(EventGachaRandomExtention::GetRandomReward(3, random), 0);
}

TEST(TableHelpers, ASpinsPriceIsCutAfterEverySpin) {
    Tables tables{TableSet()};
    tables.set.Replace("EventGacha", "level,gacha_cost,gacha_cost_increment\n1,5,1500");

    EXPECT_EQ(EventGachaExtention::GetGachaPrice(1, 0).ToInt(), 5);
    // 5 becomes 7, 10 and then 15; a single cut at the end would give 16.
    EXPECT_EQ(EventGachaExtention::GetGachaPrice(1, 3).ToInt(), 15);
}
