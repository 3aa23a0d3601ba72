/*
 * These tests cover card packs from the draw to the receipt: which managers `CardDraw` picks, how
 * `PopupGacha` deals and pays them, and what a shop pack costs. Most of them remember the card
 * count as `before` in a script and compare with it later, so the order of the script's lines
 * matters. The later tests follow three counters in the user data, `RewardCount`, `WatchCount` and
 * `WatchInterval`, which decide when a plain receipt brings the offer of a bigger reward for an
 * advert.
 */
#include "engine/base/Format.h"
#include "engine/draw/Text.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/shop/packs/CardDraw.h"
#include "game/shop/packs/CardPackSale.h"
#include "game/shop/packs/PopupCardPackInfo.h"
#include "game/shop/packs/PopupGacha.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "support/GameTest.h"

namespace {

class CardPackTest : public GameTest {
protected:
    static int GradeOf(int managerIdx) { return ManagerCards::Row(managerIdx)->manage_grade; }
    // Replaces the whole table, so the groups of the real one are gone for the rest of the test.
    // Rows follow the header's order: group, order, manager type, grade, ratio.
    static void UseGroups(const std::string& rows) {
        Kestovan::Tables::Instance()->set.Replace("RandomCard", "random_idx,order,manage_type,grade,ratio\n" + rows);
    }

    /// A quest's three cards, turned and waiting to be taken.
    void OpenReward() {
        // The card count is remembered after `all-managers` has added its cards and before the
        // reward is given, so `$before + 3` means this reward alone.
        Play("stage 3\n all-managers\n remember before cards\n reward-pack 2 3\n until PopupGacha/resultobj");
    }
};

TEST_F(CardPackTest, TheFirstEntryGainsTheChanceThatTheLastLoses) {
    Launch();
    // Three entries with equal ratios, one for each grade, so the grade of a drawn card tells
    // which entry it came from.
    UseGroups("7,1,0,1,1\n7,2,0,2,1\n7,3,0,3,1");
    // Indexed by grade, from 1 to 3; index 0 stays unused.
    std::array<int, 4> grades{};
    for (const int managerIdx : CardDraw::FromAllFacilities(7, 3000))
        ++grades[GradeOf(managerIdx)];
    // By ratio each entry would get about 1000 of 3000. The last entry's third goes to the first,
    // which makes 2000 and 0. The standard deviation is about 26, so a margin of 120 leaves chance
    // very little room to fail the test.
    EXPECT_NEAR(grades[1], 2000, 120);
    EXPECT_EQ(grades[3], 0);
    // The odds are worked out from the ratios alone: one part in three is 33 percent, with the
    // fraction dropped.
    EXPECT_EQ(CardDraw::Odds(7), (std::array{33, 33, 33}));
}

TEST_F(CardPackTest, TheGuaranteeReplacesTheFirstCardOrFallsBackToIt) {
    Launch();
    // The group holds nothing but grade 1, so a card of grade 3 can only come from the guarantee.
    UseGroups("7,1,0,1,5");
    const std::vector<int> cards =
        CardDraw::FromAllFacilities(7, 10, {.grade = 3, .type = Config::ManagerType::Nocturnal});
    ASSERT_EQ(cards.size(), 10);
    EXPECT_EQ(GradeOf(cards[0]), 3);
    EXPECT_EQ(ManagerCards::Row(cards[0])->manage_type, Config::ManagerType::Nocturnal);
    // Nine ordinary cards remain of ten: the guaranteed one takes a place and is not added on top.
    EXPECT_EQ(std::ranges::count(cards, 1, GradeOf), 9);

    // No manager has grade 9, so the first card is drawn from the group like the others and all
    // ten are of grade 1.
    EXPECT_EQ(std::ranges::count(CardDraw::FromAllFacilities(7, 10, {.grade = 9, .type = 0}), 1, GradeOf), 10);
}

TEST_F(CardPackTest, AQuestsPackHoldsOnlyManagersOfTheStage) {
    Play("stage 1");
    // The stage has no data for a facility that does not belong to it. Two hundred draws make it
    // likely that a stray manager would show up.
    for (const int managerIdx : CardDraw::FromUserFacilities(3, 200))
        EXPECT_TRUE(GameRoot::Instance().FacilityData(ManagerCards::Row(managerIdx)->facility_idx)) << managerIdx;
}

TEST_F(CardPackTest, ADrawOfNoCardsOrOfMoreThanTenStillEnds) {
    // Pack 404 deals nothing, yet its popup can still be closed. Of 14 cards ten are laid out, but
    // all 14 are paid, and since `before` was taken ahead of both packs, the total also shows that
    // the first one paid nothing.
    Play(R"(stage 1
            all-managers
            remember before cards
            reward-pack 404 3
            tap PopupGacha/BaseReward_btn
            gone PopupGacha
            reward-pack 2 14
            until PopupGacha/itemcard
            expect count PopupGacha/cards == 10
            until PopupGacha/BaseReward_btn
            expect cards == $before + 14)");
}

TEST_F(CardPackTest, ANamedListGivesOneCardOfEachKnownManager) {
    Play("stage 1\n all-managers\n remember before cards");
    // The middle index, 404, belongs to no manager and is skipped, so three names give two cards
    // although `value` is 3.
    PopupGacha::Open(&Screens(), {.gachatype = PopupGacha::OpenType::Normal,
                                  .value = 3,
                                  .opentype = CardOpenType::SelectCards,
                                  .SelectCardSkin = "CardPack_Moon",
                                  .selectcards = {1001, 404, 1002}});
    // Two cards of 1001: the one from `all-managers` and the one dealt here.
    Play("until PopupGacha/resultobj\n expect cards == $before + 2\n expect cards-of 1001 == 2");
}

TEST_F(CardPackTest, OnlyAPackThatOpensIsPaidFor) {
    Play("stage 5\n all-managers\n remember before cards\n grant 4 50001 3\n tap ShopBtn\n tap PopupShop/cardTab");
    const auto sale = Find<CardPackSale>("ShopComponentCardPack[1]/sale");
    sale->OnClickOne();
    // The second click comes at once, while the first pack is still on its way.
    sale->OnClickOne();
    // Three pack items were granted, so `3 - items` is the number spent, and it must equal the
    // number of cards gained. The test does not fix how many packs open, only that payment and
    // cards agree.
    Play("until PopupGacha/resultobj\n expect cards - $before == 3 - items 50001");

    Play("tap BaseReward_btn\n tap PopupShop/closeBtn\n stage 6\n tap ShopBtn\n tap PopupShop/cardTab");
    Find<CardPackSale>("ShopComponentCardPack[1]/sale")->OnClickOne();
    // The game leaves the stage in the same frame as the click. The sum still has to hold on the
    // island, whether or not the pack got to open.
    GameRoot::Instance().ChangeGameType(GameType::OutGame);
    Play("until on-island\n wait 1\n expect cards - $before == 3 - items 50001");
}

// Given an index that no pack has, the info popup still shows the last pack, but no longer sells it.
TEST_F(CardPackTest, AnInfoPopupWithoutAPackSellsNothing) {
    // Both gems and pack items are granted, so a sale that is refused later cannot be put down to
    // a lack of means.
    Play(R"(stage 5
            all-managers
            grant 1 3 100
            grant 4 50001 3
            remember gemsBefore gems
            tap ShopBtn
            tap PopupShop/cardTab
            tap ShopComponentCardPack[1]/infoBtn
            until PopupCardPackInfo)");
    Find<PopupCardPackInfo>("PopupCardPackInfo")->Set(404);
    EXPECT_FALSE(Find<CardPackSale>("PopupCardPackInfo/sale")->OnClickOne());
    EXPECT_FALSE(Find<CardPackSale>("PopupCardPackInfo/sale")->OnClickTen());
    Play("wait 1\n expect hidden PopupGacha\n expect items 50001 == 3\n expect gems == $gemsBefore");
}

TEST_F(CardPackTest, TheRetrysPriceSaysWhetherItCanBePaid) {
    // A silver pack costs 15 gems; each case buys one with its gems and looks at the price of another.
    for (const auto& [gems, affordable] : {std::pair{15, false}, {30, true}}) {
        SCOPED_TRACE(gems);
        // With 15 gems the first pack leaves 0, too few for another at 15. With 30 it leaves 15,
        // exactly the price, and that still counts as enough.
        Play(Format(R"(stage 6
                       all-managers
                       grant 1 3 {0}
                       tap ShopBtn
                       tap PopupShop/cardTab
                       tap ShopComponentCardPack[1]/OneBtn
                       until PopupGacha/resultobj
                       expect text PopupGacha/ShopRetry/label == "15")",
                    gems));
        const Color shown = Find<Text>("PopupGacha/ShopRetry/label")->color;
        EXPECT_EQ(shown == Config::GetTextColor("Default_Red"), !affordable);
        // Either way it is a button: one that cannot be paid tells of too few gems.
        Play(affordable ? "tap PopupGacha/ShopRetry\n until PopupGacha/resultobj\n tap BaseReward_btn"
                        : "tap PopupGacha/ShopRetry\n tap PopupInsufficient/closeBtn\n gone PopupGacha");
        Play("tap PopupShop/closeBtn");
    }
}

TEST_F(CardPackTest, APackTornByHandIsNotDealtAgain) {
    // The third card is turned by hand soon after the pack is torn. Had the deal run again, there
    // could be more than three cards, or a fresh third one that can still be pressed.
    Play(R"(stage 3
            all-managers
            reward-pack 2 3
            until PopupGacha/cardopen_btn
            poke PopupGacha/cardopen_btn
            wait 0.1
            poke PopupGacha/cards[2]
            wait 0.35
            expect count PopupGacha/cards == 3
            expect disabled PopupGacha/cards[2])");
}

TEST_F(CardPackTest, OnlyAWatchedAdvertDoublesAndCounts) {
    OpenReward();
    // An advert that is closed early doubles nothing: the plain reward can still be taken and
    // gives its three cards.
    Play("tap AdReward_btn\n include setup/close-advert.play\n tap BaseReward_btn\n gone PopupGacha\n expect cards == "
         "$before + 3");
    EXPECT_EQ(UserData().RewardCount, 0);

    // A doubled receipt does not count, so not even the last before the offer brings it.
    UserData().WatchInterval = DefineValue("force_quest_reward_ads_watch_interval") - 1;
    // Three cards came from the plain receipt above, and 2 * 3 = 6 from this doubled one, hence 9.
    Play(R"(reward-pack 2 3
            tap AdReward_btn
            include setup/watch-advert.play
            until PopupGacha/resultobj
            expect hidden AdReward_btn
            tap BaseReward_btn
            gone PopupGacha
            expect cards == $before + 9)");
    EXPECT_EQ(UserData().RewardCount, 1);
    EXPECT_EQ(UserData().WatchCount, 0);
    EXPECT_EQ(UserData().WatchInterval, 0);
}

TEST_F(CardPackTest, VipBoughtFromTheResultDoublesItWithoutAnAdvert) {
    OpenReward();
    // Buying VIP while the result is open changes its buttons: the plain one is hidden until the
    // doubled reward has been taken.
    Play(R"(tap GoVip_btn
            tap PopupVIP/btn
            include setup/confirm-purchase.play
            tap PopupMessage/closeBtn
            tap PopupVIP/closeBtn
            expect hidden BaseReward_btn
            tap VipReward_btn
            expect cards == $before + 6
            tap BaseReward_btn
            gone PopupGacha)");
    // `RewardCount` goes up for a doubled reward even though no advert was shown for it.
    EXPECT_EQ(UserData().RewardCount, 1);
}

TEST_F(CardPackTest, TheBigOfferTakesOneAdvertAndPaysEveryDrawAtOnce) {
    OpenReward();
    // With `WatchCount` at the second threshold and the interval one short of its limit, the next
    // plain receipt brings the offer in its larger form.
    UserData().WatchCount = DefineValue("force_quest_reward_ads_watch_count_2");
    UserData().WatchInterval = DefineValue("force_quest_reward_ads_watch_interval") - 1;
    // The cards are checked before the next result appears: all the draws are paid when the advert
    // ends, not as they are shown. No second advert may be open by then.
    Play(fmt::format(R"(tap BaseReward_btn
                        tap PopupAddReward/doubleButton
                        include setup/watch-advert.play
                        expect cards == $before + {}
                        until PopupGacha/resultobj within 20
                        expect hidden StandInAdvert
                        tap BaseReward_btn
                        gone PopupGacha)",
                     3 * DefineValue("force_quest_reward_ads_watch_multiple_2")));
    EXPECT_EQ(UserData().RewardCount, 1);
}

// An offer whose advert was not watched leaves the reward to be taken plainly, and that receipt is not counted again.
TEST_F(CardPackTest, AReceiptAfterAnUnwatchedOfferIsCountedOnce) {
    OpenReward();
    UserData().WatchInterval = DefineValue("force_quest_reward_ads_watch_interval") - 1;
    const int watchCount = UserData().WatchCount;
    Play(R"(tap BaseReward_btn
            tap PopupAddReward/doubleButton
            include setup/close-advert.play
            tap PopupGacha/BaseReward_btn
            gone PopupGacha
            expect cards == $before + 3)");
    // The receipt was counted at the first tap, which brought the offer and set the interval back
    // to zero. The second tap finishes the same receipt and adds nothing.
    EXPECT_EQ(UserData().WatchCount, watchCount + 1);
    EXPECT_EQ(UserData().WatchInterval, 0);
    EXPECT_EQ(UserData().RewardCount, 0);
}

// Where no offer may come, plain receipts still count, but only up to the offer, which the first receipt elsewhere
// then brings.
TEST_F(CardPackTest, ReceiptsOnTheFirstStageCountUpToTheOfferAndNoFurther) {
    // The last line of the script is left to the caller, because a receipt ends either with the
    // popup gone or with the offer open.
    const auto receive = [this](std::string_view until) {
        Play(fmt::format("reward-pack 2 3\n tap PopupGacha/BaseReward_btn\n {}", until));
    };
    Play("stage 1\n all-managers");
    const int limit = DefineValue("force_quest_reward_ads_watch_interval");
    // The loop runs one time more than the limit. `WatchCount` follows every receipt and ends at
    // limit + 1, while the interval stops at the limit.
    for (int receipt = 0; receipt <= limit; ++receipt)
        receive("gone PopupGacha");
    EXPECT_EQ(UserData().WatchCount, limit + 1);
    EXPECT_EQ(UserData().WatchInterval, limit);

    Play("stage 3");
    // The interval is already full, so a single receipt on a stage that allows the offer is enough
    // to bring it, and the interval starts again from zero.
    receive("until PopupAddReward");
    EXPECT_EQ(UserData().WatchInterval, 0);
}

// The offer is for rewards that players take plainly: a pack bought in the shop is none, and a VIP takes none plainly.
TEST_F(CardPackTest, NeitherAShopPackNorAVipsReceiptCounts) {
    Play("stage 3\n all-managers");
    // The popup is opened directly as a shop pack, so that nothing but its kind sets it apart from
    // a quest's reward.
    PopupGacha::Open(&Screens(), {.gachatype = PopupGacha::OpenType::Shop,
                                  .idx = 2,
                                  .value = 3,
                                  .opentype = CardOpenType::AllFacility,
                                  .blockRetry = true});
    Play("tap PopupGacha/BaseReward_btn\n gone PopupGacha");
    EXPECT_EQ(UserData().WatchCount, 0);

    // On the first stage a VIP's reward has no doubling to offer, so it is taken plainly.
    Play("stage 1\n make-vip\n reward-pack 2 3\n tap PopupGacha/BaseReward_btn\n gone PopupGacha");
    EXPECT_EQ(UserData().WatchCount, 0);
    EXPECT_EQ(UserData().WatchInterval, 0);
}

} // namespace
