/*
 * Tests the tower shop's popup on goods and periods of its own: limits, sold-out products, prices
 * out of reach, and the change of goods when a period ends. SetUp puts the two tables in place and
 * has the timer read them; OpenShop then grants coins and waits for the first cell. PassTime moves
 * the clock and lets frames run, so that the timer and an open popup can follow. Cells count from
 * 0 while the order column, under which purchases are recorded, counts from 1.
 */
#include "game/tower/economy/PopupTowerShop.h"

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/widgets/Button.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/tables/Tables.h"
#include "game/tower/economy/TimerSystem.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <string>

namespace {

/// Group 1 has five tickets limited to 3, rice without end, a unique manager limited to 0 and a capsule; group 2 only
/// gems. The periods go group 1, 2, 1, an hour each, from the start of the game.
constexpr const char* Goods = "group_id,order,reward_type,reward_idx,reward_value,cost_type,cost_idx,cost_value,limit\n"
                              "1,1,8,1,5,1,7,100,3\n"
                              "1,2,1,6,600,1,7,50,-1\n"
                              "1,3,3,1003,1,1,7,200,0\n"
                              "1,4,9,1,1,1,7,100,-1\n"
                              "2,1,1,3,40,1,7,10,-1\n";
// A row gives only the end of its period; the start is the end of the row before. Row 2 thus runs
// from 13:00 to 14:00.
constexpr const char* Periods = "idx,group_id,end_time\n"
                                "1,1,2027-01-04 13:00\n"
                                "2,2,2027-01-04 14:00\n"
                                "3,1,2027-01-04 15:00\n";

class PopupTowerShopTest : public GameTest {
protected:
    void SetUp() override {
        Play("stage 2");
        Kestovan::Tables::Instance()->set.Replace("TowerShop", Goods);
        Kestovan::Tables::Instance()->set.Replace("TowerShopDate", Periods);
        TimerSystem& timers = *GameRoot::Instance().TimerSystem;
        // The dot is put out before the update, so when a test finds it lit, the update has lit it
        // for the new group.
        timers.TowerReddotOff();
        timers.UpdateTowerShopDate();
    }

    static TowerData& Tower() { return *UserData().towerData; }
    static const TimerSystem& Timers() { return *GameRoot::Instance().TimerSystem; }
    void PassTime(int seconds) {
        session.Machine().clock.Advance(seconds);
        // Moving the clock does not run the game; a little over a second of frames gives the timer
        // a chance to see the new time.
        session.Wait(1.1);
    }
    void OpenShop(int coins) {
        // Reward 1 with index 7 is tower coins, the currency that the goods above cost.
        Play(fmt::format("grant 1 7 {}\n shop-popup\n until PopupTowerShop/ItemTowerShop", coins));
    }
    static std::string Cell(int index, std::string_view part) {
        return fmt::format("PopupTowerShop/ItemTowerShop[{}]/{}", index, part);
    }
    static Ref<ItemTowerShop> Item(int index) {
        return Find<ItemTowerShop>(fmt::format("PopupTowerShop/ItemTowerShop[{}]", index));
    }
    static bool CanBuy(int index) { return Find<Button>(Cell(index, "buyBtn"))->IsInteractable(); }
};

TEST_F(PopupTowerShopTest, ALimitedProductSellsOutAndComesBackWithItsGroup) {
    ASSERT_TRUE(Timers().towerShopRefresh.Get());
    OpenShop(1000);
    EXPECT_FALSE(Timers().towerShopRefresh.Get()) << "opening the shop puts its red dot out";
    EXPECT_EQ(Find<Text>(Cell(0, "remainCount"))->GetText(), "3 / 3");

    // Three purchases of five tickets at 100 coins make 15 tickets and leave 700 of the 1000
    // coins. The poke at the sold-out product must leave the 700 as they are.
    Play("remember tickets tower-tickets\n" + fmt::format("repeat 3 tap {}\n", Cell(0, "buyBtn")) +
         "expect tower-tickets == $tickets + 15\n expect tower-coins == 700\n expect tower-shop-bought 1 == 3\n" +
         fmt::format("expect shown {}\n poke {}\n expect tower-coins == 700", Cell(0, "soldOutObject"),
                     Cell(0, "buyBtn")));
    EXPECT_EQ(Find<Text>(Cell(0, "remainCount"))->GetText(), "0 / 3");
    EXPECT_FALSE(CanBuy(0));

    // The next period rebuilds the open shop with its own goods, and the one after starts the counts again.
    PassTime(3600);
    EXPECT_EQ(Tower().curShopGroup, 2);
    // Group 2 has a single row, so one item shows that the open popup has dropped the four of
    // group 1.
    EXPECT_EQ(Find<PopupTowerShop>("PopupTowerShop")->Items().size(), 1);
    EXPECT_TRUE(Tower().buyData.empty());
    PassTime(3600);
    // Group 1 is back, but as a new period after group 2, so the three tickets bought in its first
    // period no longer count.
    EXPECT_EQ(Find<Text>(Cell(0, "remainCount"))->GetText(), "3 / 3");
    EXPECT_TRUE(CanBuy(0));
}

TEST_F(PopupTowerShopTest, AClosedShopLeavesTheRedDotOfTheNextPeriodLit) {
    OpenShop(0);
    // The popup has to be closed before the period ends, since opening the shop is what puts the
    // dot out.
    Play("tap PopupTowerShop/closeBtn\n gone PopupTowerShop");
    PassTime(3600);
    EXPECT_TRUE(Timers().towerShopRefresh.Get());
    Play("shop-popup\n until PopupTowerShop/ItemTowerShop");
    EXPECT_FALSE(Timers().towerShopRefresh.Get());
    EXPECT_EQ(Find<PopupTowerShop>("PopupTowerShop")->Items().size(), 1) << "it opens on the new period's goods";
}

TEST_F(PopupTowerShopTest, EachKindOfProductShowsItsAmountCounterAndOdds) {
    OpenShop(1000);
    // The counter follows the limit column: 3 and even 0 show one, -1 hides it. Only the capsule
    // has an odds button.
    const struct {
        int cell;
        bool prefixed;
        bool counted;
        bool odds;
    } cases[] = {
        {0, true, true, false},   // tickets, limited
        {1, false, false, false}, // rice is shown as the amount that its time of production makes
        {2, true, true, false},   // a manager
        {3, true, false, true},   // a capsule has its odds
    };
    for (const auto& [cell, prefixed, counted, odds] : cases) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(Find<Text>(Cell(cell, "itemValue"))->GetText().starts_with('x'), prefixed);
        EXPECT_EQ(Item(cell)->GetNode().Find("remainObj")->IsActiveSelf(), counted);
        EXPECT_EQ(Item(cell)->GetNode().Find("infoBtn")->IsActiveSelf(), odds);
    }
    EXPECT_EQ(Find<Text>(Cell(0, "itemValue"))->GetText(), "x5");
    EXPECT_EQ(Item(2)->GetNode().GetComponent<Image>()->color, Config::GetLumpetGradeBGColor(3));
    // Two cells have a counter, 0 and 2; the popup hands out the one of cell 0.
    EXPECT_EQ(Find<PopupTowerShop>("PopupTowerShop")->TutoGetLimitItem(), Find(Cell(0, "remainObj")));
    Play(fmt::format("tap {}\n until PopupTowerGachaInfo", Cell(3, "infoBtn")));
}

TEST_F(PopupTowerShopTest, ALimitOfNothingStaysSoldOutWhenTheCoinsChange) {
    OpenShop(1000);
    EXPECT_EQ(Find<Text>(Cell(2, "remainCount"))->GetText(), "0 / 0");
    EXPECT_TRUE(Item(2)->GetNode().Find("soldOutObject")->IsActiveSelf());
    // A change of coins makes the buttons check the price again. With 1005 coins the price of 200
    // is no obstacle, so only the limit of 0 can keep this one off.
    Play(fmt::format("grant 1 7 5\n poke {}\n expect tower-coins == 1005\n expect tower-shop-bought 3 == 0",
                     Cell(2, "buyBtn")));
    EXPECT_FALSE(CanBuy(2));
    // Calling the handler directly goes past the disabled button, so the handler must refuse by
    // itself.
    Item(2)->OnClickBuy();
    EXPECT_EQ(Tower().towerCoin.Get(), 1005);
}

TEST_F(PopupTowerShopTest, SpendingTowerCoinsTurnsOffWhatCanNoLongerBePaid) {
    OpenShop(120);
    // 120 coins pay for the rice at 50. The tickets take 100 of them, and the 20 left are too few
    // for the rice or for the capsule at 100.
    EXPECT_TRUE(CanBuy(1));
    Play(fmt::format("tap {}\n expect tower-coins == 20", Cell(0, "buyBtn")));
    EXPECT_FALSE(CanBuy(1)) << "the rice's button follows the coins at once";
    EXPECT_FALSE(CanBuy(3));
    Play(fmt::format("poke {}\n expect tower-coins == 20", Cell(1, "buyBtn")));
}

TEST_F(PopupTowerShopTest, AfterTheLastPeriodTheTimeLeftRunsNegative) {
    OpenShop(0);
    // The game starts an hour before the first period ends, so this lands a minute after the end
    // of the last one.
    PassTime(3 * 3600 + 60);
    EXPECT_EQ(Tower().curShopGroup, 1) << "the group of the last period stays";
    const std::string shown = Find<Text>("PopupTowerShop/remainTime")->GetText();
    EXPECT_NE(shown.find('-'), std::string::npos) << shown;
}

TEST_F(PopupTowerShopTest, ClosesByItsCrossAndByTheTowerBarsBackArrow) {
    // The shop is opened afresh for each way out, as the one before has closed it.
    for (const char* way : {"PopupTowerShop/panel/closeBtn", "PopupTowerShop/backBtn"}) {
        OpenShop(0);
        Play(fmt::format("tap {}\n gone PopupTowerShop", way));
    }
}

} // namespace
