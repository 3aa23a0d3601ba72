/*
 * Plays through the ticket popup: a purchase with gems, a purchase that cannot be paid, and
 * adverts up to the day's limit and over midnight. The steps are Play scripts that check the
 * texts, the stock and the counts as they go.
 */
#include "game/core/Config.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

using PopupTowerTicketTest = GameTest;

TEST_F(PopupTowerTicketTest, AFullStockIsBoughtOnTopOfWhatIsHeldOrNotAtAll) {
    Play("stage 2");
    // The price is for a full stock, not for the tickets that are lacking: from 3 held, the
    // purchase of five ends at 8.
    const int price = DefineValue("lumpet_tower_ticket_cost_value") * DefineValue("lumpet_tower_ticket_count");
    Play(fmt::format("set-tickets 3\n grant 1 3 {}\n remember before gems\n ticket-popup\n until PopupTowerTicket\n"
                     "expect text PopupTowerTicket/buyText == \"{}\"\n expect hidden PopupTowerTicket/insufficientObj\n"
                     "tap PopupTowerTicket/buyBtn\n gone PopupTowerTicket\n"
                     "expect tower-tickets == 8\n expect gems == $before - {}",
                     price, price, price));
    Play(R"(expect file services/analytics.jsonl contains "\"purchase_type\":\"tower_ticket\"")");
    // Granting the negative of what is held empties the purse, so the second purchase must open
    // the other popup and leave the 8 tickets alone.
    UserData().SetReward(Config::RewardType::Currency, Config::CurrencyID::Cash, -UserData().Cash.Get());
    Play("ticket-popup\n tap PopupTowerTicket/buyBtn\n until PopupInsufficient\n"
         "gone PopupTowerTicket\n expect tower-tickets == 8");
}

TEST_F(PopupTowerTicketTest, AdvertsFillTheStockAFewTimesADayAndThenSayWhenTheyComeBack) {
    // The clock starts 90 seconds before midnight, so the later waits cross into the new day. One
    // advert is already counted, hence 2 of 3 left; closing an advert early neither counts nor
    // pays.
    Play("date 2027-01-04T23:58:30\n stage 2\n set-tickets 0 1\n ticket-popup\n"
         "until PopupTowerTicket/insufficientObj\n"
         "expect text PopupTowerTicket/adCountText contains tr str_tower_ads_desc\n"
         "expect text PopupTowerTicket/adCountText contains \"2 / 3\"\n"
         "tap PopupTowerTicket/adBtn\n include setup/close-advert.play\n"
         "expect shown PopupTowerTicket\n expect tower-tickets == 0\n expect ticket-adverts == 1\n"
         "tap PopupTowerTicket/adBtn\n include setup/watch-advert.play\n gone PopupTowerTicket\n"
         "expect tower-tickets == 5\n expect ticket-adverts == 2");
    Play("set-tickets 5 3\n ticket-popup\n until PopupTowerTicket/adBtn\n expect disabled PopupTowerTicket/adBtn\n"
         "expect text PopupTowerTicket/adCountText contains tr str_lumpet_tower_ticket_popup_desc3\n"
         "until text PopupTowerTicket/adCountText contains \" 0m \" within 90");
    // The first tick of the new day gives the adverts back.
    Play("wait 90\n expect ticket-adverts == 0");
}

} // namespace
