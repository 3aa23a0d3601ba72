/*
 * Follows the island's event monuments from the first card to the top level: building, upgrading,
 * collecting, showing on the island and pulsing. Cards are counted in the user data, and a model
 * works out its level's figures from the `MonumentEvent` table. The popup and the island object
 * display that state. Tests open the events first by rewriting a table, then either play through
 * the popup or build a model directly. Because tables and objects are live, a change to a table
 * takes hold only after the model or object that uses it is refreshed.
 */
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/widgets/Slider.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/events/monument/EventMonumentModel.h"
#include "game/events/monument/PopupEventMonument.h"
#include "game/island/IslandUtility.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/MonumentData.h"
#include "game/userdata/records/UserDataMode.h"
#include "platform/Locations.h"
#include "support/GameTest.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using Config::RewardType;

/// Gems, manager cards from the silver pack and silver tickets.
constexpr int Carousel = 101;
constexpr int CandyCart = 102;
constexpr int FireworkTower = 103;
constexpr int SilverTicket = 50001;

class EventMonumentTest : public GameTest {
protected:
    // The cast has to succeed, since its result is dereferenced at once: pass only the ids of
    // event monuments.
    static EventMonumentModel& Model(int id) { return *Monuments().GetMonumentModel(id).As<EventMonumentModel>(); }
    // An id without a card count yet is read as having the default count.
    static int Cards(int id) { return UserData().EventMonumentCount.ValueOr(id); }

    /// The events open from the first stage, or never; the island's event monuments follow at once.
    static void SetEventsOpen(bool open) {
        // Reads the table from disk each time, not from the live set, so opening and closing in
        // turn always starts from the same rows. The other rows are carried over because `Replace`
        // takes a whole table.
        std::ifstream file(Locations::Content() / "tables/ContentsOpen.csv");
        std::stringstream rows;
        rows << file.rdbuf();
        // The two rows differ in the stage they ask for: 1 is met from the beginning, and 9999 is
        // out of reach.
        const std::string row = open ? "event_open,-1,1,-1" : "event_open,-1,9999,-1";
        Kestovan::Tables::Instance()->set.Replace("ContentsOpen",
                                                  std::regex_replace(rows.str(), std::regex("event_open,[^\n]*"), row));
        for (const int id : {Carousel, CandyCart, FireworkTower})
            GameRoot::Instance().OutGameSystem->FindMonumentObject(id)->Refresh(false);
    }

    /// Built at level 1, with that much piled up.
    static EventMonumentModel& Built(int id, int pile = 0) {
        // Writes the pile straight into the new data, so it can exceed what the monument would
        // ever gather by itself.
        EventMonumentModel& model = Model(id);
        model.CreateData();
        model.data->curReward = pile;
        return model;
    }
};

TEST_F(EventMonumentTest, ItsFirstCardBuildsItAndEachUpgradeTakesTheCardsOfTheLevelLeft) {
    Play("island 1");
    SetEventsOpen(true);
    // The one granted card pays for the building itself, so the count is back at zero and the
    // monument is no longer listed as buildable.
    Play(R"(grant 6 101 1
            look-at-monument 101
            tap EventMonument01/tap
            until PopupEventMonument
            wait 0.5
            expect text PopupEventMonument/totalAmountText == "1"
            expect shown PopupEventMonument/arrow
            expect hidden PopupEventMonument/noneBtn
            tap PopupEventMonument/getBtn
            gone PopupEventMonument
            until monument-level 101 == 1 within 5)");
    EXPECT_EQ(Cards(Carousel), 0);
    EXPECT_FALSE(MainData().BuildableMonument.contains(Carousel));

    // Level 1 asks for one card and level 2 for two, so the three granted here are used up exactly
    // on reaching level 3. The cost belongs to the level being left, not to the one being reached.
    Play(R"(grant 6 101 3
            tap EventMonument01/tap
            until PopupEventMonument
            expect text PopupEventMonument/totalAmountText == "1"
            tap PopupEventMonument/upgradeBtn
            expect monument-level 101 == 2
            expect text PopupEventMonument/curAmountText == "2"
            expect text PopupEventMonument/totalAmountText == "2"
            tap PopupEventMonument/upgradeBtn
            expect monument-level 101 == 3
            wait 0.5)");
    EXPECT_EQ(Cards(Carousel), 0);
    EXPECT_FALSE(ProjectUtility::CheckCost(RewardType::Monument, Carousel, 1));
    // The next figure is still previewed without cards; it is the upgrade button that gives way to
    // its disabled form.
    Play(R"(expect hidden PopupEventMonument/upgradeBtn
            expect text PopupEventMonument/upgradeDisableText == tr str_upgrade
            expect text PopupEventMonument/curValueText == "2"
            expect text PopupEventMonument/nextMaxValueText == "8")");
    // Nothing is taken without the cards.
    Find<PopupEventMonument>("PopupEventMonument")->MonumentUpgrade();
    EXPECT_EQ(Model(Carousel).level.Get(), 3);
}

TEST_F(EventMonumentTest, TheCardShowsLevelOneBeforeItIsBuiltAndTheCurrentFiguresAtTheTop) {
    Play("island 1");
    SetEventsOpen(true);
    EventMonumentModel& model = Model(FireworkTower);
    // An unbuilt monument already carries the figures of level 1: 86400 s is the `24h` in the
    // popup.
    EXPECT_EQ(model.calcProduceTime, 86400);
    Play(R"(look-at-monument 103
            tap EventMonument03/tap
            until PopupEventMonument
            wait 0.5
            expect shown PopupEventMonument/noneBtn
            expect hidden PopupEventMonument/getBtn
            expect hidden PopupEventMonument/arrow
            expect hidden PopupEventMonument/nextTextHolderObj
            expect text PopupEventMonument/curProduceTimeText == "24h "
            tap PopupEventMonument/closeBtn
            gone PopupEventMonument)");

    Built(FireworkTower);
    // Seven cards are granted after the raise, so the refusal to upgrade below comes from the
    // level and not from a lack of cards.
    Play("raise-monument 103 4\n grant 6 103 7");
    // At the top there is no next level, and the current figures are returned in its place; 28800
    // s is 8 hours.
    const MonumentModel::LevelValue top = model.GetNextLevelValue();
    EXPECT_EQ(top.reward, 2);
    EXPECT_EQ(top.rewardMax, 6);
    EXPECT_EQ(top.produceTime, 28800);
    EXPECT_FALSE(model.CheckUpgrade());
    Play(R"(tap EventMonument03/tap
            until PopupEventMonument
            wait 0.5
            expect text PopupEventMonument/curAmountText == tr str_upgrade_max
            expect text PopupEventMonument/upgradeDisableText == tr str_button_landmark_lv_max
            expect text PopupEventMonument/totalAmountText == ""
            expect hidden PopupEventMonument/slashText
            expect hidden PopupEventMonument/nextTextHolderObj
            expect shown PopupEventMonument/upgradeDisableBtn)");
    // The gauge is full at the top, though there is no card count left to fill it.
    EXPECT_EQ(Find<Slider>("PopupEventMonument/amountGauge")->Value(), 1);
}

TEST_F(EventMonumentTest, CollectingPaysByTheLevelsKindNoMoreThanTheCapAndEmptiesThePile) {
    Play("island 1");
    SetEventsOpen(true);

    const int gems = UserData().Cash.Get();
    // A pile of 50 pays 3, the cap of this level. The surplus is dropped, not kept for the next
    // collection.
    Built(Carousel, 50).GetReward();
    EXPECT_EQ(UserData().Cash.Get(), gems + 3);
    EXPECT_EQ(Model(Carousel).curRewardValue(), 0);

    Built(FireworkTower, 1).GetReward();
    // The pile is empty as soon as the reward is handed over, before the popup has been answered,
    // so a second collection can't pay it again.
    EXPECT_EQ(Model(FireworkTower).curRewardValue(), 0);
    Play("until PopupReward\n tap PopupReward/receiveBtn\n gone PopupReward");
    EXPECT_EQ(MainData().FindItem(SilverTicket)->Count, 1);

    Built(CandyCart, 2).GetReward();
    Play("until PopupGacha");
    EXPECT_EQ(Model(CandyCart).curRewardValue(), 0);
}

TEST_F(EventMonumentTest, AKindThatIsNeitherCurrencyCardNorItemIsLetGo) {
    Play("island 1");
    EventMonumentModel& model = Built(Carousel, 2);
    Kestovan::Tables::Instance()->set.Replace(
        "MonumentEvent", "building_idx,level,need_card_count,reward_type,reward_id,reward_value,reward_max_value,"
                         "produce_time\n101,1,1,3,1001,1,3,60");
    // The model was built on the old row and holds figures taken from it, so it has to read the
    // table again before it collects.
    model.SetUpgradeData();
    const int gems = UserData().Cash.Get();
    model.GetReward();
    // The pile is cleared even though nothing is paid out, neither gems nor a manager.
    EXPECT_EQ(model.curRewardValue(), 0);
    EXPECT_EQ(UserData().Cash.Get(), gems);
    EXPECT_FALSE(MainData().FindManager(1001));
}

TEST_F(EventMonumentTest, TheyStandOnTheIslandOnlyOnceTheEventsAreOpenAndPayNoIslandCoins) {
    Play("island 1");
    SetEventsOpen(false);
    // Taken before the carousel is built, as the rate it must not change.
    const BigInt coinRate = ProjectUtility::GetMonumentCoinTimeReward(3600);
    // A gem a second would be a coin a second to the helper that turns time into coins.
    Kestovan::Tables::Instance()->set.Replace(
        "MonumentEvent", "building_idx,level,need_card_count,reward_type,reward_id,reward_value,reward_max_value,"
                         "produce_time\n101,1,1,1,3,60,600,60");
    // The row makes 60 gems in 60 s, so an hour would add 3600 to the rate if event monuments were
    // counted.
    Built(Carousel);
    EXPECT_EQ(ProjectUtility::GetMonumentCoinTimeReward(3600).ToString(), coinRate.ToString());
    // Being built is not enough: with the events closed, the monument stays off the island.
    GameRoot::Instance().OutGameSystem->FindMonumentObject(Carousel)->Refresh(true);
    Play("expect hidden EventMonument01");
    SetEventsOpen(true);
    // The plate tells built from unbuilt: the second monument stands there too, but has no level
    // to show.
    Play("expect shown EventMonument01\n expect shown EventMonument01/levelPlate\n expect hidden "
         "EventMonument02/levelPlate");
}

/// A built monument swells for 3 s and falls for 7.5 s under one ease over the whole pulse, in and out: 3 s in it is
/// two thirds of the way up, and only later at its fullest.
TEST_F(EventMonumentTest, ItsPulseIsEasedAsOneWhole) {
    Play("island 1");
    SetEventsOpen(true);
    Built(Carousel);
    const Ref<OutGameMonument> monument = GameRoot::Instance().OutGameSystem->FindMonumentObject(Carousel);
    monument->Refresh(true);
    // The scale at rest, so that the checks compare ratios and don't depend on the holder's own
    // size.
    const float rest = monument->GetImgHolder()->Scale().x;
    Play("wait 3");
    EXPECT_NEAR(monument->GetImgHolder()->Scale().x / rest, 1.033f, 0.003f);
    // 3.8 s in, the eased time has covered the 3 s of swelling, and the scale is at its peak of
    // 1.05.
    Play("wait 0.8");
    EXPECT_NEAR(monument->GetImgHolder()->Scale().x / rest, 1.05f, 0.001f);
    // 3 + 0.8 + 6.7 s is 10.5 s, the full length of one pulse, so the scale is back at rest.
    Play("wait 6.7");
    EXPECT_NEAR(monument->GetImgHolder()->Scale().x / rest, 1.0f, 0.001f);
}

} // namespace
