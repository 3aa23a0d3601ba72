/*
 * Checks the tower lobby's top bar, the way from it to the ticket popup, the type help and the
 * rock-paper-scissors mini game, inside a running game session. The bar tests write straight into
 * the player's tower and shop records or into table rows, and read back the texts, colors and
 * active nodes that the bar shows. The other tests drive the screens with short play scripts that
 * tap and wait. Table rows and defines are changed before the screen that depends on them opens.
 */
#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/core/Utility.h"
#include "game/shop/Offers.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/tower/battle/HudTowerTop.h"
#include "game/tower/battle/MiniGameRps.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/PopupTowerHelpRps.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HudPackageComponent.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PackageData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"
#include "support/GameTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Kestovan;

class TowerBarsTest : public GameTest {
protected:
    void SetUp() override { Play("include setup/tower.play"); }

    // Puts a bar under the HUD root and lets one frame run before handing out its component, so
    // that a test can read its texts without stepping first.
    Ref<HudTowerTop> SpawnTop() {
        const Ref<Node> bar = Assets::InstantiateNow("UI/Component/HudTowerTop", Screens().HUDUIRootT());
        session.Step();
        return bar->GetComponent<HudTowerTop>();
    }
    static std::string TextOf(const Ref<HudTowerTop>& bar, const char* path) {
        return bar->GetNode().Find(path)->GetComponent<Text>()->GetText();
    }
    static TowerData& Tower() { return *UserData().towerData; }
};

TEST_F(TowerBarsTest, TheLobbyBarCountsTicketsAndTheTimeToTheNext) {
    // Both limits come from the define table, so the expected texts follow the game's data instead
    // of fixed numbers.
    const int most = DefineValue("lumpet_tower_ticket_count");
    const int period = DefineValue("lumpet_tower_ticket_time");
    Tower().ticketCount.Set(most);
    const Ref<HudTowerTop> bar = SpawnTop();
    EXPECT_EQ(MiniGameTower::curHudTop.Get(), bar.Get());
    EXPECT_EQ(TextOf(bar, "maxTicketText"), "/" + std::to_string(most));
    EXPECT_FALSE(bar->GetNode().Find("ticketTimeObj")->IsActiveSelf());

    // Spent one a minute ago: the next comes a period after that.
    Tower().lastTicketTime = TimeSystem::GetCurTime().AddSeconds(-60);
    Tower().ticketCount.Set(most - 1);
    session.Step();
    EXPECT_TRUE(bar->GetNode().Find("ticketTimeObj")->IsActiveSelf());
    EXPECT_EQ(TextOf(bar, "ticketTimeText"), Utility::GetTimeStringFormattingShort(period - 60));

    // Rewards may take the count past the most that time refills; it then shows in red.
    const Ref<Text> count = bar->GetNode().Find("ticketText")->GetComponent<Text>();
    // Taken with the count one below the most and compared later with the count exactly at it: red
    // starts only above the most.
    const Color plain = count->color;
    Tower().ticketCount.Set(most + 2);
    session.Step();
    EXPECT_EQ(count->GetText(), std::to_string(most + 2));
    EXPECT_EQ(count->color, Config::GetTextColor("Default_Red"));
    EXPECT_FALSE(bar->GetNode().Find("ticketTimeObj")->IsActiveSelf());
    Tower().ticketCount.Set(most);
    // No frame runs after the count is set, so the color has to follow the change itself.
    EXPECT_EQ(count->color, plain);

    // Tower coins show whole, not shortened as money is.
    Tower().towerCoin.Set(BigInt(123456));
    EXPECT_EQ(TextOf(bar, "towerCoinText"), "123456");
}

TEST_F(TowerBarsTest, TheLobbyBarShowsTheFourFirstOffersOfALostBattle) {
    // Six timed offers of a lost tower battle, out of order, and one of another kind.
    struct Offer {
        int package;
        int order;
        int openType;
    };
    // Sorted by order, the rows of open type 6 are 10001, 1002, 5001, 2001, 1003 and 1001, and the
    // bar shows the first four. Package 2002 has the lowest order, 0, and would lead the list if
    // its open type were ignored.
    const Offer offers[] = {{1001, 6, 6}, {1002, 2, 6}, {1003, 5, 6}, {10001, 1, 6},
                            {2001, 4, 6}, {5001, 3, 6}, {2002, 0, 1}};
    ShopData& shop = *CurMode().ShopData;
    shop.packageDatas.clear();
    for (const Offer& offer : offers) {
        // The cast changes the shared table row itself, so it has to be done before the bar is
        // spawned and picks its offers.
        auto& row = const_cast<ShopPackageData&>(*Tables::GetTable<ShopPackage>()->GetData(offer.package));
        row.order = offer.order;
        row.open_type = offer.openType;
        row.type = Offers::Timed;
        shop.packageDatas.push_back(
            std::make_shared<PackageData>(offer.package, 0, TimeSystem::GetCurTime().Ticks(), 0));
    }

    const Ref<HudTowerTop> bar = SpawnTop();
    std::vector<int> shown;
    for (const Ref<Node>& icon : bar->GetNode().Find("iconRoot")->Children())
        if (icon->IsActiveSelf())
            shown.push_back(icon->GetComponent<HudPackageComponent>()->PackageIdx());
    EXPECT_EQ(shown, (std::vector<int>{10001, 1002, 5001, 2001}));
}

TEST_F(TowerBarsTest, TheLobbysTicketsLeadToMoreTickets) {
    Play("tap towerObj/tap\n until PopupTowerMain\n tap PopupTowerMain/ticketBtn\n until PopupTowerTicket");
}

TEST_F(TowerBarsTest, TheTypesHelpNamesTheAdvantage) {
    Tables::Instance()->set.SetDefine("lumpet_type_buff", 35);
    Play("tower-help-rps\n until PopupTowerHelpRps");
    EXPECT_EQ(Find<Text>("PopupTowerHelpRps/text")->GetText(), Tr("str_lumpet_form_popup_desc", 35));
}

TEST_F(TowerBarsTest, AHandAgainstRockWinsOnlyWithPaperAndLosesWhenTooLate) {
    struct Case {
        const char* pick;
        const char* result;
    };
    // The hand speaks its own words in every language.
    Play("lang ko");
    for (const Case& c : {Case{"paper", "Win"}, Case{"rock", "Defeat"}, Case{"sissor", "Defeat"}, Case{"", "Defeat"}}) {
        Play("tower-rps\n until MiniGameRps");
        session.Wait(1);
        EXPECT_EQ(Find<Text>("MiniGameRps/resultText")->GetText(), "이겨라");
        EXPECT_FALSE(Find("MiniGameRps")->Find("choice")->IsActiveSelf()) << "no pick before the count";
        // The empty pick taps nothing. One second has already passed, and 4.1 s more let the time
        // for a choice run out, which counts as a defeat.
        if (*c.pick) {
            Play(fmt::format("tap MiniGameRps/{}", c.pick));
        } else {
            session.Wait(4.1);
        }
        EXPECT_EQ(Find<Text>("MiniGameRps/resultText")->GetText(), c.result) << c.pick;
        Play("gone MiniGameRps 3\n until PopupToastmessage");
        session.Wait(3);
    }
}

} // namespace
