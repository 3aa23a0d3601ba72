/*
 * Seats managers and adds buffs, then reads the result from the buff list, from the values summed
 * for a facility and from what a watcher of the list hears. Managers put their buffs on through
 * the facility record's seats, whereas timed buffs are added directly and run out with the
 * session's clock. Tests that seat a manager call Create first, so that the system is there to
 * hear the seats change.
 */
#include "game/skills/BuffSystem.h"

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/managers/ManagerUtility.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/ManagerData.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr int Bakery = 1000;
constexpr int Pottery = 1001;
/// The bakery's own manager.
constexpr int Bruno = 1001;

class BuffSystemTest : public GameTest {
protected:
    BuffSystemTest() { Launch(); }

    static BuffSystem& Buffs() { return *GameRoot::Instance().BuffSystem; }
    static FacilityData& Facility(int idx) { return *GameRoot::Instance().FacilityData(idx); }

    /// Each change to the list that `action` makes, as a watcher hears it: +12 for buff 12 put on, -12 for it taken
    /// off.
    static std::vector<int> ChangesWhile(const std::function<void()>& action) {
        std::vector<int> changes;
        // Holds both subscriptions. It is declared after the list that they write to, so it goes
        // first on return and no handler outlives the list.
        Lifetime watching;
        Buffs().BuffList.OnAdd.Subscribe(watching, [&](const auto& buff) { changes.push_back(buff->BuffIdx); });
        Buffs().BuffList.OnRemove.Subscribe(watching, [&](const auto& buff) { changes.push_back(-buff->BuffIdx); });
        action();
        return changes;
    }
};

TEST_F(BuffSystemTest, ASeatedManagerSpeedsUpOnlyTheFacilityThatItSitsOn) {
    const auto speedOn = [](int facility) { return ProjectUtility::GetManagerBuffValue(Bruno, false, facility); };
    Play("grant 3 1001 1");
    const auto bruno = CurMode().FindManager(Bruno);
    Buffs().Create();

    Facility(Bakery).EquipManager(1, Bruno);
    const float atFirst = Buffs().GetSpeedValueByFacilityIdx(Bakery);
    EXPECT_FLOAT_EQ(atFirst, speedOn(Bakery));
    // The seated manager's level reaches its buff without being seated again.
    bruno->ManagerLvProperty.Set(2);
    EXPECT_GT(Buffs().GetSpeedValueByFacilityIdx(Bakery), atFirst);

    // Away from home it has no bonus, and its levels no longer reach the seat that it left.
    Facility(Bakery).UnEquipManager(1);
    Facility(Pottery).EquipManager(0, Bruno);
    bruno->ManagerLvProperty.Set(3);
    EXPECT_EQ(Buffs().GetSpeedValueByFacilityIdx(Bakery), 0);
    EXPECT_FLOAT_EQ(Buffs().GetSpeedValueByFacilityIdx(Pottery), speedOn(-1));
    // The one left is the pottery's; leaving the bakery took the other off.
    EXPECT_EQ(Buffs().BuffList.size(), 1U);
}

TEST_F(BuffSystemTest, ATimedBuffIsRenewedRatherThanStackedOrExtended) {
    const auto sale = BuffSystem::BuffType::FacilityUpgradePriceDecrease;
    // A row of the test's own: buff 7 has type 4, the price decrease asked for below, and a value
    // of 300.
    Kestovan::Tables::Instance()->set.Replace("Buff", "buff_idx,buff_type,target_type,buff_value\n7,4,1,300");
    Buffs().AddBuff(7, 5, 1, Bakery);
    session.Wait(3);
    Buffs().AddBuff(7, 5, 1, Bakery);

    // Now 8.5 s after the first call, which alone would have ended at 5. A stacked buff would read
    // 600 here.
    session.Wait(5.5);
    EXPECT_EQ(Buffs().GetValueByBuffType(sale, Bakery), 300);
    EXPECT_EQ(Buffs().GetValueByBuffType(sale, Pottery), 0);
    // Now 7.1 s after the renewal. Had the second call added its 5 s to the 2 s left, the buff
    // would still be in its last second.
    session.Wait(1.6);
    EXPECT_FALSE(Buffs().HasBuff(7, Bakery));
}

TEST_F(BuffSystemTest, SeatingAManagerPutsOnItsBuffsAndAnOwnedOneHasItsLevelHeardAtOnce) {
    const auto bruno = Kestovan::Tables::GetTable<Kestovan::ManagerBasic>()->GetData(Bruno);
    const int own = bruno->skill_buff_idx;
    const int buff = bruno->buff_idx;
    Buffs().Create();
    const auto seat = [](int facility) {
        // The list of changes is closed before the manager leaves, so the removals are not in it,
        // and the empty seat is ready for the next call.
        const auto changes = ChangesWhile([facility] { Facility(facility).EquipManager(0, Bruno); });
        Facility(facility).UnEquipManager(0);
        return changes;
    };

    EXPECT_THAT(seat(Bakery), ElementsAre(own, buff));
    Play("grant 3 1001 1");
    // Once the manager is owned its level is heard on seating, which takes the general buff off
    // and puts it on again. The skill buff goes on once, and at the pottery not at all.
    EXPECT_THAT(seat(Bakery), ElementsAre(own, buff, -buff, buff));
    EXPECT_THAT(seat(Pottery), ElementsAre(buff, -buff, buff));
    EXPECT_TRUE(Buffs().BuffList.empty());
}

// The tick looks at the buffs once. Here the clock runs past the buff's end while it is looked at: the buff stays until
// the next tick.
TEST_F(BuffSystemTest, TheTickLooksAtTheBuffsOnce) {
    Kestovan::Tables::Instance()->set.Replace("Buff", "buff_idx,buff_type,target_type,buff_value\n7,4,1,300");
    Buffs().AddBuff(7, 3, 1, Bakery);
    // A shared hold keeps the buff's info alive after the system has dropped it from the list.
    const Shared<BuffSystem::BuffInfo> buff = Buffs().BuffList[0];
    bool clockRanOn = false;
    Lifetime watching;
    buff->RemainTime.OnChange(watching, [&](int left) {
        // Jumps the clock two seconds past the end, and just once, as later changes of the
        // remaining time would push it on again.
        if (!std::exchange(clockRanOn, true))
            session.Machine().clock.Advance(left + 2);
    });

    ASSERT_TRUE(session.WaitUntil([&] { return clockRanOn; }, 2));
    EXPECT_TRUE(Buffs().HasBuff(7, Bakery));
    EXPECT_TRUE(session.WaitUntil([&] { return !Buffs().HasBuff(7, Bakery); }, 2));
}

} // namespace
