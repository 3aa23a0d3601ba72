/*
 * Replaces the upgrade tables with a few small rows and checks the levels, prices and limits
 * computed from them. The fixture launches the game, swaps the rows in and only then calls
 * CalculateUpgradeTable, so the results rest on these rows. The tests afterwards only read the
 * computed levels.
 */
#include "game/core/GameRoot.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/tables/TableSet.h"
#include "game/tables/Tables.h"
#include "support/GameTest.h"

namespace {

using namespace Kestovan::FacilityUpgradeExtention;

constexpr int Start = 100;
constexpr int Work = 1000;
constexpr int Exit = 200;

class UpgradeTableTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Kestovan::TableSet& tables = Kestovan::Tables::Instance()->set;
        tables.Replace("StageSet", "stage,stage_cost_increment\n1,150");
        tables.Replace("LumpetPower", "level,exp,value_increment\n1,100,200");
        // Work starts at 101 * 50% * 200% = 101 for value and 10 * 150% * 200% = 30 for price.
        // Multiplying comes before rounding down, or the half of 101 would be lost and the value
        // would be 100.
        tables.Replace(
            "FacilityBasic",
            "idx,facility_type,value,cost,production_time\n100,1,3,100,3000\n1000,2,101,10,4000\n200,3,101,10,4000");
        tables.Replace("FacilityStage", "stage,facility_floor,facility_idx,floor_value_increment,floor_cost_increment\n"
                                        "1,0,100,100,100\n1,1,1000,50,200\n1,99,200,50,200");
        // A row's level ends its band: the steps of row 3 lead up to level 2, and those of row 5
        // apply from level 3. Steps are thousandths, rounded down at each level: 333 * 1.5 = 499.
        tables.Replace("FacilityUpgrade", "level,stage,manufacture_value_increment,manufacture_cost_increment,"
                                          "manufacture_speed_decrement,exit_value_increment,value_grade_bonus\n"
                                          "3,1,1100,2000,500,3000,2000\n5,1,1500,1100,250,1000,3000\n9,2,1,1,1,1,1000");
        // For the entrance, the value is added and the decrement is in milliseconds, while the
        // cost is multiplied: level 2 gives 4 + 2, 300 * 1.5 and 2.5 - 0.25 seconds.
        tables.Replace("EnterFacilityUpgrade",
                       "level,stage,enter_value_increment,enter_cost_increment,enter_speed_decrement\n"
                       "1,1,1,2000,500\n2,1,2,1500,250\n3,2,9,9,9");
        CalculateUpgradeTable(1);
    }
};

TEST_F(UpgradeTableTest, EachLevelFollowsFromTheOneBefore) {
    const struct {
        int facility, level, value, price;
        float seconds;
    } cases[] = {
        {Work, 1, 101, 30, 4},      {Work, 2, 111, 60, 2},
        {Work, 3, 333, 66, 1.5f}, // the first band's bonus, then the second band's step
        {Work, 4, 499, 72, 1.125f}, {Work, 5, 3367, 79, 0.84375f}, // the bonus, then the value step twice
        {Exit, 1, 50, 30, 4},                                      // no Lumpet power
        {Exit, 2, 150, 0, 4},       {Start, 1, 4, 300, 2.5f},      // level 1 has its row's step already
        {Start, 2, 6, 450, 2.25f},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("facility {} level {}", expected.facility, expected.level));
        const auto level = GetUpgradeData(expected.facility, expected.level);
        EXPECT_EQ(level->ObjectValue.ToInt(), expected.value);
        EXPECT_EQ(level->UpgradePrice.ToInt(), expected.price);
        EXPECT_EQ(level->ProductTime, expected.seconds);
    }
    // The rows for levels 9 and 3 belong to stage 2 and must not lengthen the tables of stage 1.
    EXPECT_EQ(GetMaxLevel(Work), 5);
    EXPECT_EQ(GetMaxLevel(Start), 2);
    EXPECT_FALSE(GetUpgradeData(Work, 6));
    EXPECT_FALSE(GetUpgradeData(Start, 3));
}

// The first step is quoted whatever the money, so 0 still gives 30 and level 2. Further steps need
// more than their sum: 30 + 60 is out of reach with exactly 90 but not with 91. An unknown
// facility costs 0 and stays at level 1.
TEST_F(UpgradeTableTest, APurchaseGoesAsFarAsTheMoneyAndTheLimitAllow) {
    const struct {
        int facility, money, limit, price, reached;
    } cases[] = {
        {Work, 0, 5, 30, 2},    {Work, 90, 5, 30, 2},     {Work, 91, 5, 90, 3},
        {Work, 9999, 3, 90, 3}, {Work, 9999, 99, 228, 5}, {7, 9999, 5, 0, 1},
    };
    for (const auto& expected : cases) {
        int reached = 0;
        EXPECT_EQ(GetMaxUpgradePrice(expected.facility, 1, expected.money, expected.limit, reached).ToInt(),
                  expected.price);
        EXPECT_EQ(reached, expected.reached) << "with " << expected.money;
    }

    // The limits are the band ends around a level, and a level standing on one has already reached
    // it. With no band end below, the lower limit is 0; with none above, the upper one is 1.
    for (const auto [level, below, above] : {std::array{2, 0, 3}, {3, 3, 5}, {5, 5, 1}}) {
        std::pair<int, int> limits;
        GetLimitLevel(level, limits.first, limits.second);
        EXPECT_EQ(limits, std::pair(below, above));
    }
}

} // namespace
