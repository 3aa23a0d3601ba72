#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/PassItemReward.h"
#include "game/events/popups/PopupEventEnter.h"
#include "game/events/popups/PopupEventLumpetShop.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/TableSet.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/UserDataMode.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

/// An event that runs from the first to the tenth of January around the game's clock, of four levels that pay gems:
/// level k pays 10 k free and 100 k with the premium pass.
class EventPassTest : public GameTest {
protected:
    void OpenEvent() {
        Launch();
        Kestovan::TableSet& tables = Kestovan::Tables::Instance()->set;
        tables.Replace("EventDate", "idx,name,start_time,end_time,stage_idx,event_reward_idx\n"
                                    "1,str_event_progress_title,1/1/2027 00:00:00,1/10/2027 00:00:00,10001,7");
        tables.Replace("EventMission", "stage_idx,order,value,get_lumpet_popup\n"
                                       "10001,1,100,0\n10001,2,200,0\n10001,3,300,0\n10001,4,400,0");
        tables.Replace("EventReward", "idx,order,reward_type,reward_idx,reward_value,premium_reward_type,"
                                      "premium_reward_idx,premium_reward_value\n"
                                      "7,1,1,3,10,1,3,100\n7,2,1,3,20,1,3,200\n7,3,1,3,30,1,3,300\n7,4,1,3,40,1,3,400");
        tables.Replace("EventPassReward",
                       "type,name,desc,reward_type,reward_idx,reward_value\n"
                       "1,str_event_progress_title,str_event_premium_desc,3;3;3,1001;1002;1003,1;1;1");
        GameRoot::Instance().EventSystem->UpdateOpenedEvent();
        Record().SetEventIdx(1);
    }

    static EventData& Record() { return *UserData().CurEventData->EventData; }

    static Ref<PassItemReward> Row(int level) { return Screens().GetUI<PopupEventEnter>()->GetPassRow(level); }

    /// Which rows, by level, show their free and their premium claim button.
    static std::array<std::vector<int>, 2> Claimable() {
        std::array<std::vector<int>, 2> levels;
        for (int level = 1; level <= 4; ++level) {
            if (Row(level)->GetNormalBtn()->IsActive())
                levels[0].push_back(level);
            if (Row(level)->GetGoldBtn()->IsActive())
                levels[1].push_back(level);
        }
        return levels;
    }
};

/// Only the next level of each track shows its claim; a claim is paid as its popup closes, moves the button on, and a
/// premium claim without the pass opens the offer instead of paying.
TEST_F(EventPassTest, ClaimsTheLevelsInOrder) {
    OpenEvent();
    Record().QuestLevel.Set(3);
    Record().ReceiveLevelProperty.Set(1);
    Play("pass\n until PopupEventEnter\n wait 1");
    EXPECT_EQ(Claimable()[0], std::vector<int>{2});
    EXPECT_EQ(Claimable()[1], std::vector<int>{1}) << "the premium claim shows over its locked reward";
    Play("expect shown PassItemReward[2]/normalRewardPossibleObj\n expect hidden "
         "PassItemReward[3]/normalRewardPossibleObj\n"
         "expect shown PassItemReward[0]/passReward/lockObj");

    Play("remember before gems\n tap PassItemReward[1]/normalRewardBtn\n until PopupRewardEvent\n"
         "expect gems == $before\n tap PopupRewardEvent/closeBtn\n gone PopupRewardEvent\n"
         "expect gems == $before + 20\n expect pass-claimed == 2");
    EXPECT_EQ(Claimable()[0], std::vector<int>{3});

    Play("tap PassItemReward[0]/goldRewardBtn\n until PopupEventPremiumPass\n expect gems == $before + 20\n"
         "expect pass-premium-claimed == 0");
}

/// A reached level's number is white and outlined on its lit plate; the levels above it are ink, without an outline,
/// also when the popup is shown again over rows that were drawn reached before.
TEST_F(EventPassTest, OnlyTheReachedLevelsNumbersAreOutlined) {
    OpenEvent();
    const auto expectLevels = [](int reached) {
        for (int level = 1; level <= 4; ++level) {
            const Ref<Text> number = Find<Text>(fmt::format("PassItemReward[{}]/levelText", level - 1));
            EXPECT_EQ(number->color, Config::GetTextColor(level <= reached ? "Default_White" : "Default_Black"))
                << "level " << level << " of " << reached;
            EXPECT_EQ(number->outline > 0, level <= reached) << "level " << level << " of " << reached;
        }
    };
    Record().QuestLevel.Set(2);
    Play("pass\n until PopupEventEnter\n wait 1");
    expectLevels(2);
    Play("tap PopupEventEnter/passBtn\n gone PopupEventEnter");
    Record().QuestLevel.Set(0);
    Play("pass\n until PopupEventEnter\n wait 1");
    expectLevels(0);
}

/// A level that pays an event monument's cards shows the monument first and the reward after it, and pays as the
/// second closes.
TEST_F(EventPassTest, MonumentCardsShowTheMonumentFirst) {
    OpenEvent();
    Kestovan::Tables::Instance()->set.Replace(
        "EventReward", "idx,order,reward_type,reward_idx,reward_value,premium_reward_type,premium_reward_idx,"
                       "premium_reward_value\n7,1,6,101,2,1,3,100");
    Record().QuestLevel.Set(1);
    Play("pass\n tap PassItemReward[0]/normalRewardBtn\n until PopupEventMonumentGet\n expect hidden PopupRewardEvent\n"
         "tap PopupEventMonumentGet/closeBtn\n until PopupRewardEvent\n expect event-monument-cards 101 == 0\n"
         "tap PopupRewardEvent/closeBtn\n gone PopupRewardEvent\n expect event-monument-cards 101 == 2\n"
         "expect pass-claimed == 1");
}

/// The event that ends while a claim's popup is open pays the level in its settlement; closing the popup afterwards
/// pays nothing more.
TEST_F(EventPassTest, AClaimOpenAsTheEventEndsIsPaidOnce) {
    OpenEvent();
    Record().QuestLevel.Set(1);
    Play("remember before gems\n pass\n tap PassItemReward[0]/normalRewardBtn\n until PopupRewardEvent");
    Play("pause 600000\n wait 3");
    EXPECT_EQ(Record().EventIdx, 0) << "the event was settled";
    Play("expect gems == $before + 10\n tap PopupRewardEvent/closeBtn\n gone PopupRewardEvent\n wait 1\n"
         "expect gems == $before + 10\n expect pass-claimed == 0");
}

/// The bundle of the premium pass is in the event's record as the purchase is saved, not a moment later, and the pass
/// is bought once.
TEST_F(EventPassTest, ThePremiumBundleArrivesWithThePurchase) {
    OpenEvent();
    Play("pass\n tap PopupEventEnter/premiumBtn\n tap PopupEventPremiumPass/purchaseBtn\n tap StandInStore/confirmBtn");
    Play("until pass-owned\n expect event-manager-level 1001 > 0\n expect event-manager-level 1002 > 0\n"
         "expect event-manager-level 1003 > 0");
    Play("gone PopupEventPremiumPass\n expect shown PopupEventEnter/premiumObj\n expect hidden "
         "PassItemReward[0]/passReward/lockObj");
    Play("expect hidden PopupEventEnter/premiumBtn\n pass-offer\n tap PopupEventPremiumPass/purchaseBtn\n wait 1\n"
         "expect hidden StandInStore");
}

/// A crash at the moment the purchase has gone through keeps the whole bundle along with the pass.
TEST_F(EventPassTest, ThePremiumBundleSurvivesACrashRightAfterThePurchase) {
    OpenEvent();
    Play("pass-offer\n tap PopupEventPremiumPass/purchaseBtn\n tap StandInStore/confirmBtn\n until pass-owned\n kill");
    Play("expect pass-owned\n expect event-manager-level 1001 > 0\n expect event-manager-level 1002 > 0\n"
         "expect event-manager-level 1003 > 0");
}

/// With no event opened the entry popup still finishes its show, so that the screen takes taps, but it leads nowhere.
TEST_F(EventPassTest, WithNoEventTheEntryLeadsNowhere) {
    Launch();
    Kestovan::Tables::Instance()->set.Replace("EventDate", "idx,name,start_time,end_time,stage_idx,event_reward_idx");
    GameRoot::Instance().EventSystem->UpdateOpenedEvent();
    ASSERT_EQ(GameRoot::Instance().EventSystem->CurOpenedEventIdx.Get(), 0);
    Play("pass enter\n until PopupEventEnter\n wait 1\n expect disabled PopupEventEnter/enterBtn\n"
         "expect disabled PopupEventEnter/premiumBtn\n tap PopupEventEnter/closeBtn\n gone PopupEventEnter");
}

std::vector<int> GradeThree() {
    std::vector<int> ids;
    for (const auto& row : Kestovan::Tables::GetTable<Kestovan::LumpetBasic>()->DataList())
        if (row.lumpet_grade == 3 && row.idx != 99999)
            ids.push_back(row.idx);
    return ids;
}

/// The shop offers the grade-3 Lumpets that the set in play lacks: all of them in table order when there are three
/// or fewer, else three different ones, drawn again by the refresh.
TEST_F(EventPassTest, TheFreeShopOffersTheMissingStars) {
    Launch();
    const std::vector<int> stars = GradeThree();
    ASSERT_GE(stars.size(), 5u);
    for (size_t i = 0; i + 3 < stars.size(); ++i)
        Play("grant 7 " + std::to_string(stars[i]) + " 1");
    Play("event-lumpet-shop\n until PopupEventLumpetShop");
    const auto shop = Screens().GetUI<PopupEventLumpetShop>();
    const std::vector<int> lastThree(stars.end() - 3, stars.end());
    EXPECT_EQ(std::vector<int>(shop->Offer().begin(), shop->Offer().end()), lastThree);
    Play("tap PopupEventLumpetShop/refreshBtn");
    EXPECT_EQ(std::vector<int>(shop->Offer().begin(), shop->Offer().end()), lastThree);

    Play("grant 7 " + std::to_string(stars.back()) + " 1");
    Play("tap PopupEventLumpetShop/refreshBtn");
    EXPECT_EQ(shop->Offer()[2], -1) << "two are left";
    Play("expect count PopupEventLumpetShop/hireBtn == 2");

    Play("grant 7 " + std::to_string(stars[stars.size() - 3]) + " 1");
    Play("tap PopupEventLumpetShop/refreshBtn\n expect count PopupEventLumpetShop/hireBtn == 1");
    EXPECT_EQ(shop->Offer()[0], stars[stars.size() - 2]);
}

/// From four missing stars up, three different ones of them are offered.
TEST_F(EventPassTest, TheFreeShopDrawsThreeDifferentStars) {
    Launch();
    const std::vector<int> stars = GradeThree();
    Play("event-lumpet-shop\n until PopupEventLumpetShop");
    const auto shop = Screens().GetUI<PopupEventLumpetShop>();
    for (int draw = 0; draw < 8; ++draw) {
        const std::set<int> offered(shop->Offer().begin(), shop->Offer().end());
        EXPECT_EQ(offered.size(), 3u);
        for (const int id : offered)
            EXPECT_NE(std::find(stars.begin(), stars.end(), id), stars.end()) << id;
        Play("tap PopupEventLumpetShop/refreshBtn");
    }
}

} // namespace
