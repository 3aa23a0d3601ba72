/*
 * Checks when notification dots turn on and off as money, levels, managers and the shop's timer
 * change. Play scripts set up a stage, the tests change the user data directly, and the dot is
 * read straight afterwards, so its value must be current as soon as the change is made. One test
 * works through a template instead and follows a mark that stands for several dots at once.
 */
#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/tables/FacilityTables.h"
#include "game/ui/badges/GameNotificationRegister.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/StageData.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

using Category = NotificationCategory;

class RedDotsTest : public GameTest {
protected:
    // Categories that belong to no single facility or seat leave target and slot at -1.
    static bool IsOn(Category category, int target = -1, int slot = -1) {
        return Badges().GetData(category, target, slot)->on.Get();
    }
};

TEST_F(RedDotsTest, TheNextFloorNeedsBothItsLevelAndItsPrice) {
    Play("stage 2");
    StageData& stage = *CurMode().StageData;
    const auto floor = Kestovan::Tables::GetTable<Kestovan::FacilityStage>()->GetData(2, stage.NextOpenFloor);

    // The money is exactly the price, so the missing level is the one thing that keeps the dot
    // off.
    CurMode().Money.Set(floor->build_cost);
    EXPECT_FALSE(IsOn(Category::FacilityAdd));
    stage.GetFacility(floor->build_condition_idx)->IncreaseLevel(floor->build_condition_level);
    EXPECT_TRUE(IsOn(Category::FacilityAdd));
    EXPECT_TRUE(IsOn(Category::FacilityAddOnce));
    Play("expect shown InGameFacilityAddUI/buildBtn/badge");
    // One less than the price is too little, which together with the check above shows that the
    // exact price is enough.
    CurMode().Money.Add(-1);
    EXPECT_FALSE(IsOn(Category::FacilityAdd));

    Play("floors 3\n grant 1 1 1e60");
    // The slot dot is asked for by the facility's index. It is on while the floor dot is off, so
    // the two do not share a condition.
    EXPECT_TRUE(IsOn(Category::SlotAddOnce, floor->facility_idx));
    EXPECT_FALSE(IsOn(Category::FacilityAdd));
}

TEST_F(RedDotsTest, AnEmptySeatAsksForAnIdleManagerAndATakenOneForALevelUp) {
    constexpr int Pottery = 1001;
    constexpr int Manager = 1001;
    Play("stage 4");
    EXPECT_FALSE(IsOn(Category::FacilityManagerSlot, Pottery, 1));

    Play(fmt::format("grant 3 {} 1", Manager));
    EXPECT_TRUE(IsOn(Category::FacilityManagerSlot, Pottery, 1));
    // Seats are counted from 0 here and from 1 in the dots: seat 0 answers to slot 1. With the
    // only manager seated, neither slot has anyone left to ask for.
    CurMode().StageData->GetFacility(Pottery)->EquipManager(0, Manager);
    EXPECT_FALSE(IsOn(Category::FacilityManagerSlot, Pottery, 1));
    EXPECT_FALSE(IsOn(Category::FacilityManagerSlot, Pottery, 2));

    // Many more copies of the manager do not light the badge by themselves; it appears after the
    // second grant.
    Play(fmt::format("grant 3 {} 100\n expect hidden HUDBottom/InvenBtn/badge\n grant 1 2 100000\n"
                     "expect shown HUDBottom/InvenBtn/badge",
                     Manager));
    EXPECT_TRUE(IsOn(Category::FacilityManagerSlot, Pottery, 1));
    EXPECT_FALSE(IsOn(Category::FacilityManagerSlot, Pottery, 2));
}

TEST_F(RedDotsTest, ADotOfSeveralRowsShowsWhileAnyBoundRowIsOn) {
    Play("stage 2");
    Assets::AddTemplate("Test/Dots", R"(<Node component="GameNotificationMultiRegister" redDot="mark"><Node id="mark"/>
        <listNoti category="ShowCase" awakeRegit="true"/><listNoti category="FeverCoin"/></Node>)");
    const Ref<Node> dots = Assets::InstantiateNow("Test/Dots", &GameRoot::Instance().GetNode());
    const Ref<Node> mark = dots->Find("mark");
    Badges().CheckChangeOnceNotification(Category::FeverCoin, true);
    // The dot is on, but its row lacks awakeRegit and is not bound until Init, so the mark ignores
    // it.
    EXPECT_FALSE(mark->IsActive());

    dots->GetComponent<GameNotificationMultiRegister>()->Init(Category::FeverCoin);
    // Passing false here leaves the dot on, whereas ChangeOnceNotification with false, used below,
    // clears it.
    Badges().CheckChangeOnceNotification(Category::FeverCoin, false);
    EXPECT_TRUE(mark->IsActive());

    Badges().ChangeOnceNotification(Category::ShowCase, true);
    // ShowCase was lit first, so it alone now holds the mark up.
    Badges().ChangeOnceNotification(Category::FeverCoin, false);
    EXPECT_TRUE(mark->IsActive());
    Badges().ChangeOnceNotification(Category::ShowCase, false);
    EXPECT_FALSE(mark->IsActive());
}

TEST_F(RedDotsTest, TheShopsDotWaitsForTheShop) {
    for (const auto& [stage, isOpen] : {std::pair{2, false}, std::pair{5, true}}) {
        Play(fmt::format("stage {}", stage));
        // Time still left keeps the dot off in both stages; a value below zero lights it, but only
        // where the shop is open.
        CurMode().ShopData->ADRemainTimeProperty.Set(10);
        EXPECT_FALSE(IsOn(Category::HudBottomShopADCardPack));
        CurMode().ShopData->ADRemainTimeProperty.Set(-1);
        EXPECT_EQ(IsOn(Category::HudBottomShopADCardPack), isOpen) << stage;
    }
}

} // namespace
