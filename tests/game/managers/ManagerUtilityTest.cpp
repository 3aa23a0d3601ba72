/*
 * Calls the helper functions for buffs, seats, level-ups and grade names directly, with no popup
 * in between. Records are prepared through the fixture, and the expected values follow from its
 * tables.
 */
#include "game/managers/ManagerUtility.h"

#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ManagerData.h"
#include "support/ManagerFixture.h"

using namespace ProjectUtility;
using ManagerUtilityTest = ManagerFixture;

TEST_F(ManagerUtilityTest, ABuffAddsTheLevelsBonusAndThatOfTheOwnFacility) {
    Own(2, 2);
    const struct {
        const char* what;
        int manager;
        bool next;
        int facility;
        float value;
    } cases[] = {
        {"not owned counts as level 1", 1, false, -1, 0.15f},
        {"the next level", 1, true, Exit, 0.2f},
        {"at home", 1, true, Bakery, 0.3f},
        {"no level past the top", 2, true, -1, 0.175f},
        {"a roulette manager has no home bonus", 5, false, Bakery, 0.15f},
        {"no buff row", 6, false, -1, 0},
        {"no manager row", 77, false, -1, 1},
    };
    for (const auto& [what, manager, next, facility, value] : cases)
        EXPECT_EQ(GetManagerBuffValue(manager, next, facility), value) << what;
}

TEST_F(ManagerUtilityTest, ASeatIsFoundAndEmptiedExceptOnTheIgnoredFacility) {
    Own(1, 2);
    // Seats count from 0 here, so seat 2 is Manager3. The sum of 2 is manager 1's level alone,
    // since 4 is seated but not owned.
    Record(Bakery).EquipManager(2, 1);
    Record(Bakery).EquipManager(0, 4);
    EXPECT_EQ(GetSumManagerLv(Bakery), 2);
    EXPECT_TRUE(IsEquipManager(1, -1));
    EXPECT_FALSE(IsEquipManager(1, Bakery));

    // The second argument names the facility to leave alone, so the seat survives this call and is
    // emptied by the next one.
    UnEquipManager(1, Bakery);
    EXPECT_EQ(Record(Bakery).Manager3, 1);
    UnEquipManager(1, Exit);
    EXPECT_EQ(Record(Bakery).Manager3, FacilityData::NoManager);
    EXPECT_EQ(Record(Bakery).Manager1, 4);
}

TEST_F(ManagerUtilityTest, ALevelUpNeedsCardsMaterialAndRoomToGrow) {
    ManagerData& manager = Own(1);
    // Sets all three values on each call, so no case depends on the one before it.
    const auto possible = [&](int level, int cards, int material) {
        manager.ManagerLvProperty.Set(level);
        manager.ManagerCntProperty.Set(cards);
        CurMode().Material.Set(material);
        return IsPossibleLevelupManager(1);
    };
    EXPECT_TRUE(possible(1, 2, 10));
    EXPECT_FALSE(possible(1, 1, 10));
    EXPECT_FALSE(possible(1, 2, 9));
    // Level 2 is the top, where no amount of cards or material helps.
    EXPECT_FALSE(possible(2, 99, 99));
}

TEST_F(ManagerUtilityTest, AGradeIsNamedInItsColour) {
    EXPECT_EQ(GetManagerGradeText(2), "<color=#7438D6>Rare</color>");
    EXPECT_EQ(GetManagerGradeText(0), "<color=#FFFFFF></color>");
}
