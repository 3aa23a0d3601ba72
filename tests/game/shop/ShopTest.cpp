/*
 * These tests check the limited offers and the rest of the shop: when an offer opens, runs out or
 * is sold out, and what adverts, the event pass and gem purchases do. Most offer tests replace the
 * `ShopPackage` table with small rows of their own, bring progress to `ShopSystem`, and look at
 * the list in `Offers::Current()`. That list depends on whether the stage, the island or an event
 * is being played, so the setup script has to run before the table is replaced.
 */
#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/shop/Offers.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/ShopUtility.h"
#include "game/shop/screens/GachaPackageBanner.h"
#include "game/tables/ShopTables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/PackageData.h"
#include "game/userdata/records/ShopData.h"
#include "support/GameTest.h"

namespace {

class ShopTest : public GameTest {
protected:
    static ShopSystem& Shop() { return *GameRoot::Instance().ShopSystem; }
    static Shared<PackageData> Offer(int idx) { return Offers::Find(Offers::Current(), idx); }

    /// One row for each `open_type`, which is also its index, with two reward groups and two purchases.
    static void UseOneOfferOfEachKind() {
        // A row opens at value 3, sells twice, runs 600 seconds and belongs to stage 1. Row 2, for
        // instance, reads `2,1,2,3,2,600,11;12,1,str_package_builder`.
        std::string rows = "idx,type,open_type,open_value,limit_buy,limit_time,reward_group,stage,name\n";
        for (int kind = 0; kind <= Offers::ByTowerDefeat; ++kind)
            rows += fmt::format("{0},1,{0},3,2,600,11;12,1,str_package_builder\n", kind);
        // The offers made from the earlier table are dropped along with it, since they refer to
        // rows that no longer exist.
        Kestovan::Tables::Instance()->set.Replace("ShopPackage", rows);
        Offers::Current().packageDatas.clear();
    }
    static std::vector<int> Offered() {
        std::vector<int> indexes;
        for (const auto& offer : Offers::Current().packageDatas)
            indexes.push_back(offer->PackageIdx);
        return indexes;
    }
};

TEST_F(ShopTest, EachKindOfOfferOpensByItsOwnProgress) {
    Play("island 1");
    UseOneOfferOfEachKind();
    // The opening value of 3 is not reached yet, so only kind 0 comes up. With three purchases
    // recorded and a 3 passed in, kinds 1 and 2 follow.
    Shop().AssignPackage(2);
    EXPECT_EQ(Offered(), (std::vector{0}));

    UserData().AddRecordCount(Config::RecordCountKeys::BuyInAppCountTotal, 3);
    Shop().AssignPackage(3);
    EXPECT_EQ(Offered(), (std::vector{0, 1, 2}));

    CurMode().EventData->QuestLevel.Set(3);
    Shop().AssignPackageByEvent();
    Shop().AssignPackageByTower();
    // Kind 4 is missing: none of the progress made here opens it.
    EXPECT_EQ(Offered(), (std::vector{0, 1, 2, 3, 5, 6}));

    Play("pause 100\n wait 2");
    Shop().AssignPackageByEvent();
    // An offer that comes once keeps running down: 600 less the pause of 100 leaves about 500. The
    // repeating one is started afresh by the second call and shows its full 600.
    EXPECT_LT(Offer(Offers::ByMissionOnce)->RemainTimeProperty.Get(), 501);
    EXPECT_EQ(Offer(Offers::ByMission)->RemainTimeProperty.Get(), 600);
}

TEST_F(ShopTest, AnEventsProgressOpensOffersOnlyWhileItsStageIsPlayed) {
    Play("include setup/event-stage.play");
    UseOneOfferOfEachKind();
    // Nothing calls the shop here; the change of the quest level alone has to bring the offer.
    UserData().CurEventData->EventData->QuestLevel.Add(1);
    EXPECT_EQ(Offered(), (std::vector{0}));

    Play("tap PopupPackage/closeBtn\n tap OutGameBtn_two\n until on-island within 20");
    // The list is emptied again, so that what is found afterwards comes from the island and not
    // from the stage.
    UseOneOfferOfEachKind();
    UserData().CurEventData->EventData->QuestLevel.Add(1);
    EXPECT_EQ(Offered(), (std::vector<int>{}));
}

TEST_F(ShopTest, AnOfferRestartsWithOtherGoodsUntilItIsSoldOut) {
    Play("island 1");
    UseOneOfferOfEachKind();
    Shop().AssignPackage(1);
    // The row has two reward groups, 11 and 12, and two purchases. The first restart switches to
    // the other group; after the second purchase the limit is reached, and the time left stays
    // below zero.
    const int firstGroup = Offer(0)->PackagedRewardGroup;
    Offer(0)->BuyPackage();
    Shop().AssignPackage(1);
    EXPECT_EQ(Offer(0)->RemainTimeProperty.Get(), 600);
    EXPECT_NE(Offer(0)->PackagedRewardGroup, firstGroup);

    Offer(0)->BuyPackage();
    Shop().AssignPackage(1);
    EXPECT_LT(Offer(0)->RemainTimeProperty.Get(), 0);
}

TEST_F(ShopTest, TheRoulettesBannerShowsItsOfferWhileItRuns) {
    Play("island 1");
    UseOneOfferOfEachKind();
    const auto banner =
        Assets::InstantiateNow("UI/Shop/GachaPackageBanner", Screens().UIRootT())->GetComponent<GachaPackageBanner>();
    // No offer is running yet, so showing the banner must leave it hidden.
    banner->Show(Config::RouletteIdx);
    EXPECT_FALSE(banner->IsActive());

    Offers::Start(Offers::Current(),
                  *Kestovan::Tables::GetTable<Kestovan::ShopPackage>()->GetData(Offers::ByRouletteOnce));
    banner->Show(Config::RouletteIdx);
    EXPECT_TRUE(banner->IsActive());
    // One second more than the offer's 600. The banner has to hide by itself, without another call
    // of `Show`.
    Play("pause 601\n wait 2");
    EXPECT_FALSE(banner->IsActive());
}

TEST_F(ShopTest, AnExpiredOffersPopupClosesInsteadOfSellingTheLastOnesGoods) {
    // Offer 1002 is opened first, so the popup has already held another offer's goods when the
    // expired 1001 is asked for.
    Play(R"(island 1
            offers 9
            offer 1002
            tap PopupPackage/closeBtn
            pause 7200
            wait 2
            expect offer-time 1001 <= 0
            offer 1001
            wait 1
            expect hidden PopupPackage)");
    // The popup closes while it is opening, and the screen lock must not stay behind, or no
    // further tap would get through.
    EXPECT_FALSE(Screens().LockScreen->IsActive());
}

TEST_F(ShopTest, APurchaseAwayFromTheShopLeavesItsNewOffersUnseen) {
    // The shop is visited before the offers exist, so that visit cannot have marked 1002 as seen.
    Play(R"(stage 7
            tap ShopBtn
            until PopupShop/PackageName
            tap PopupShop/closeBtn
            gone PopupShop
            offers 9
            offer 10001
            tap PopupPackageStarter/PurchaseBtn
            include setup/confirm-purchase.play
            tap PopupMessage/closeBtn)");
    EXPECT_FALSE(MainData().NotifiedPackage.contains(1002));
}

TEST_F(ShopTest, AdvertsStartTheVipTimerAndAreNotCountedWhileItRuns) {
    Play("island 1");
    // Returns the timer after a wait of just over a second, so that it has had time to tick.
    const auto watch = [this](int adverts) {
        for (int i = 0; i < adverts; ++i)
            Shop().AddADCount();
        Play("wait 1.1");
        return Shop().OnVipCooltime.Get();
    };
    EXPECT_LT(watch(Shop().vip_icon_ad_count - 1), 1);
    // This one advert completes the count. Another full round while the timer runs must not refill
    // it, so the value read next is lower.
    const int started = watch(1);
    EXPECT_GE(started, 1);
    EXPECT_LT(watch(Shop().vip_icon_ad_count), started);
}

TEST_F(ShopTest, TheEventPassIsOwnedUntilItsEventEnds) {
    Launch();
    UserData().BuyInappIds.emplace_back(ShopSystem::PassProduct);
    Shop().Init();
    EXPECT_TRUE(Shop().EventPass);
    // The product id is still among the bought ones, yet the second `Init` must not bring the pass
    // back.
    Shop().SetEventPass(false);
    Shop().Init();
    EXPECT_FALSE(Shop().EventPass);
}

TEST_F(ShopTest, TheGemSuggestionGivesItsBonusOnce) {
    // The first purchase gives 260 gems and the same again as a bonus, 520 in all. The second
    // gives the plain 260.
    Play(R"(stage 5
            manager-info 1012
            remember before gems
            tap recommend/btn
            include setup/confirm-purchase.play
            tap PopupMessage/closeBtn
            expect gems == $before + 520
            expect hidden recommend/promotionObj
            tap recommend/btn
            include setup/confirm-purchase.play
            expect gems == $before + 520 + 260)");
}

TEST_F(ShopTest, OnlyTheEventsOldOffersAreRenumbered) {
    Launch();
    UserDataSystem& user = UserData();
    // The two outer indexes are the limits and stay as they are; those strictly between them move
    // up by 9000, as 90001 does to 99001.
    for (const int idx : {90000, 90001, 98999, 99000})
        user.eventData->ShopData->packageDatas.emplace_back(std::make_shared<PackageData>(idx, 0, 0, 0));
    // The same index among the main game's offers shows that the range alone does not decide.
    const Shared<PackageData> main =
        user.mainData->ShopData->packageDatas.emplace_back(std::make_shared<PackageData>(90001, 0, 0, 0));
    ProjectUtility::CheckErrorShopPackage();

    std::vector<int> indexes;
    for (const auto& offer : user.eventData->ShopData->packageDatas)
        indexes.push_back(offer->PackageIdx);
    EXPECT_EQ(indexes, (std::vector{90000, 99001, 107999, 99000}));
    EXPECT_EQ(main->PackageIdx, 90001);
}

} // namespace
