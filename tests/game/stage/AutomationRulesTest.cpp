/*
 * Decides when a facility or the roulette runs by itself, by holding the seated managers' points
 * against a figure in a table. The tests replace that table, seat managers and compare two things:
 * the answer worked out on the spot, and the AutoProperty flag kept on the record, which can lag
 * behind it.
 */
#include "game/stage/AutomationRules.h"

#include "engine/base/Format.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/skills/FeverSystem.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/RouletteData.h"
#include "support/ManagerFixture.h"

using namespace ProjectUtility;

class AutomationRulesTest : public ManagerFixture {
protected:
    // Leaves the table with one row, for the bakery on floor 1 of stage 2, so that the figure
    // needed is exactly `points`.
    static void Require(int points) {
        Replace("FacilityStage",
                Format("stage,facility_floor,facility_idx,auto_manager_buff_value\n2,1,1000,{0}", points));
    }
};

TEST_F(AutomationRulesTest, AbilityIsTheOwnedManagersPointsAndASpeedSynergy) {
    // Manager 1 is left out on purpose: it brings no points of its own but still counts towards a
    // pair.
    for (const int manager : {2, 3, 4})
        Own(manager);
    const struct {
        const char* what;
        std::vector<int> team;
        int points;
    } cases[] = {
        {"nobody", {-1, -1, -1}, 0},
        {"12.5 goes down to even", {2}, 12},
        {"37.5 goes up to even", {3}, 38},
        {"one who is not owned still makes a pair", {1, 2}, 12 + 25},
        {"the trio's buff is not one of speed", {1, 2, 3}, 12 + 38},
        {"a fifth is not looked at", {-1, -1, -1, 2, 4}, 12},
    };
    // Passing at `points` and failing at one more pins the ability to a single number. For {1, 2}
    // that is 37: 12.5 is rounded to 12 before the pair's 25 goes on, as rounding the sum of 37.5
    // would give 38.
    for (const auto& [what, team, points] : cases) {
        Require(points);
        EXPECT_TRUE(ForeseeIsAutoFacility(Bakery, 1, -1, team)) << what;
        Require(points + 1);
        EXPECT_FALSE(ForeseeIsAutoFacility(Bakery, 1, -1, team)) << what;
    }
    // Foreseeing a team answers the question without raising the flag on the record.
    EXPECT_FALSE(Record(Bakery).AutoProperty.Get());
}

TEST_F(AutomationRulesTest, TheFlagFollowsTheSeatsButDoesNotFallDuringAFever) {
    Own(4);
    Record(Bakery).EquipManager(0, 4);
    EXPECT_TRUE(Record(Bakery).AutoProperty.Get());

    GameRoot::Instance().FeverSystem->FeverTime.Set(true);
    Record(Bakery).UnEquipManager(0);
    // The seat is empty and the rule already says no, but the flag stays up until the fever ends
    // below.
    EXPECT_FALSE(IsAutoFacility(Bakery, 1));
    EXPECT_TRUE(Record(Bakery).AutoProperty.Get());

    GameRoot::Instance().FeverSystem->FeverTime.Set(false);
    EXPECT_FALSE(Record(Bakery).AutoProperty.Get());
}

TEST_F(AutomationRulesTest, TheRouletteIsHeldToItsLevelsRow) {
    Replace("EventGacha", "level,auto_manager_buff_value\n1,15\n2,16");
    Own(5);
    const auto roulette = std::make_shared<FacilityData>(Config::RouletteIdx, true, 1, 1, -1, -1, 5);
    CurMode().EventData->RouletteData = std::make_shared<RouletteData>(roulette, 0, 0, 0);

    EXPECT_TRUE(IsAutoRoulette(-1, false));
    // Manager 5 does not reach level 2's 16, yet asking leaves the flag up. Level 3, which has no
    // row, brings it down.
    EXPECT_FALSE(IsAutoRoulette(2, true));
    EXPECT_TRUE(roulette->AutoProperty.Get());
    EXPECT_FALSE(IsAutoRoulette(3, true));
    EXPECT_FALSE(roulette->AutoProperty.Get());
}

TEST_F(AutomationRulesTest, AManagerOnTheExitSpeedsUpTheCrane) {
    Own(4);
    Record(Exit).EquipManager(0, 4);
    // The waits below rest on this figure. The first money is in after 1 s; by 1.7 s the round of
    // 1.5 s is over, so the second grant gets a round of its own.
    ASSERT_FLOAT_EQ(FacilityOnStage(Exit)->GetTotalProductTime(), 1.5f);

    // Two coins take no time to load, so a round is the way there and back.
    Play("grant 1 9999 2\n wait 1\n expect money == 2\n wait 0.7\n grant 1 9999 2\n wait 1\n expect money == 4");
}
