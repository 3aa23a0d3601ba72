#include "engine/machine/services/OutsideServices.h"
#include "engine/machine/services/Store.h"
#include "game/services/KsLog.h"
#include "game/services/KsRemoteProp.h"
#include "game/services/OneLinkData.h"
#include "game/tables/SharedTables.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HireCardData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/UserDataMode.h"
#include "support/GameTest.h"

namespace {

class ServicesTest : public GameTest {
protected:
    // Only writes the file; a game that is already running keeps its values until the next start.
    void SetRemote(std::string_view json) { ASSERT_TRUE(session.Machine().files.Write("remote-config.json", json)); }

    /// The last reminders' delays by id, as a pause schedules them.
    std::map<int, int> RemindersOfAPause() {
        // The file is emptied first, so that what is read back belongs to this pause alone.
        const std::string file = "services/notifications.jsonl";
        EXPECT_TRUE(session.Machine().files.Write(file, ""));
        session.Pause(1);
        std::map<int, int> delays;
        std::istringstream lines(*session.Machine().files.Read(file));
        for (std::string line; std::getline(lines, line);) {
            int id = 0;
            int delay = 0;
            // A line counts only if both the id and the delay are read; `%*[^"]` skips the time
            // without counting it. Lines of another shape, such as the one that lists cancelled
            // ids, are passed over.
            if (std::sscanf(line.c_str(), R"({"time":"%*[^"]","schedule":%d,"delay":%d)", &id, &delay) == 2)
                delays[id] = delay;
        }
        return delays;
    }
};

TEST_F(ServicesTest, RemoteWholeNumbersOverrideTheTableAndOtherValuesAreIgnored) {
    Launch();
    // The table's own values are kept from a start without remote values, to compare with after
    // the relaunch.
    const int coinValue = DefineValue("adfly_reward_coin_value");
    const int buttonValue = DefineValue("adfly_reward_button_value");
    const int gemPrice = DefineValue("adfly_gem_price");
    const int flyingTime = DefineValue("adfly_flying_time");
    // 4294967301 is 2^32 + 5 and would become 5 if cut to 32 bits; 2147483648 is one more than an
    // int can hold. "9 gems" begins with a digit but is not a whole number, and neither is 1.5.
    // The text "77" is one, and so is taken.
    SetRemote(R"({"adfly_showup_time": "77", "adfly_reward_coin_value": 4294967301, "a_stranger": 1,
                  "adfly_reward_button_value": 2147483648, "adfly_gem_price": "9 gems", "adfly_flying_time": 1.5,
                  "ads_double_reward_type_value": -30, "adfly_reward_silverkey_value": 0,
                  "offline_bonus_max_time": 5400, "offline_bonus_event_max_time": 10800})");
    Play("relaunch");

    EXPECT_EQ(DefineValue("adfly_showup_time"), 77);
    // Zero is a value like any other here, not a sign that nothing was sent.
    EXPECT_EQ(DefineValue("adfly_reward_silverkey_value"), 0);
    // Nothing is cut to 32 bits, and a reward is never turned into a cost.
    EXPECT_EQ(DefineValue("adfly_reward_coin_value"), coinValue);
    EXPECT_EQ(DefineValue("adfly_reward_button_value"), buttonValue);
    EXPECT_NE(DefineValue("ads_double_reward_type_value"), -30);
    Play(R"(expect warned "the remote value 4294967301 of \"adfly_reward_coin_value\" is refused")");
    // The offline cap is shown in whole hours, so an hour and a half would show one and pay more.
    EXPECT_NE(DefineValue("offline_bonus_max_time"), 5400);
    Play(R"(expect warned "the remote value 5400 of \"offline_bonus_max_time\" is refused")");
    // 10800 seconds are exactly three hours, so the same rule that refuses 5400 lets this one
    // through.
    EXPECT_EQ(DefineValue("offline_bonus_event_max_time"), 10800);
    EXPECT_EQ(DefineValue("adfly_gem_price"), gemPrice);
    EXPECT_EQ(DefineValue("adfly_flying_time"), flyingTime);
    // The typed readers answer their defaults whatever the server sends; only `GetText` reads its values.
    EXPECT_FALSE(KsRemoteProp::isRemoteConfig("adfly_showup_time"));
    EXPECT_EQ(KsRemoteProp::getRemoteValueInt("adfly_showup_time"), 0);
    EXPECT_EQ(KsRemoteProp::getRemoteValueStr("adfly_showup_time"), "");
    EXPECT_EQ(KsRemoteProp::GetText("adfly_showup_time"), "77");
}

TEST_F(ServicesTest, ARemoteThatIsDownOrLateLeavesTheTableAndHoldsTheStartTwoSecondsAtMost) {
    SetRemote(R"({"adfly_showup_time": 77})");
    // Either service can fail outright or answer late, and the outcome has to be the same in all
    // four cases.
    for (const char* fault : {"fail cloud", "fail remote", "slow cloud 3", "slow remote 1.5"}) {
        SCOPED_TRACE(fault);
        // Both services are mended first, so that a case runs with its own fault and not with the
        // one before it as well.
        Play(fmt::format("quit\n mend cloud\n mend remote\n {}", fault));
        const double start = session.Machine().clock.Seconds();
        Launch();
        EXPECT_LT(session.Machine().clock.Seconds() - start, 2.3);
        // This gives a late answer time to arrive; even then it must not change a value in the
        // middle of play.
        Play("wait 5 10");
        EXPECT_NE(DefineValue("adfly_showup_time"), 77);
    }
}

TEST_F(ServicesTest, APauseSchedulesTheRemindersThatHaveSomethingToWaitFor) {
    Play("stage 2");
    IUserDataMode& records = CurMode();
    auto& seats = records.HireCardDatas->HireCardDataList;
    // The seat is stored before its remaining time is set, and that time goes through the property
    // rather than the constructor.
    const auto addSeat = [&](int card, int remaining) {
        seats.push_back(std::make_shared<HireCardData>(0, false, false, card));
        seats.back()->FCRemainTimeProperty.Set(remaining);
    };
    const int offline = DefineValue("offline_bonus_max_time");

    // Without a seat there is no hire to remind of, and no reminder at once on every pause.
    seats.clear();
    records.ShopData->ADRemainTimeProperty.Set(-1);
    // With no seat and no advert wait, only reminder 1 is left, and its delay is the offline cap.
    // The ids that are not scheduled are still cancelled, so that none from an earlier pause stays
    // behind.
    EXPECT_EQ(RemindersOfAPause(), (std::map<int, int>{{1, offline}}));
    Play(R"(expect file services/notifications.jsonl contains "\"cancel\":[1,2,3,5]")");

    // Neither seat gives reminder 3: the first has time left but card 0, the second has a card but
    // a remaining time of -1. The 90 seconds of the advert wait come back as reminder 2.
    addSeat(0, 10);
    addSeat(1001, -1);
    records.ShopData->ADRemainTimeProperty.Set(90);
    EXPECT_EQ(RemindersOfAPause(), (std::map<int, int>{{1, offline}, {2, 90}}));

    addSeat(1002, 30);
    // If reminder 3 were missing, the map would answer 0 here, and the comparison would fail
    // rather than crash.
    EXPECT_EQ(RemindersOfAPause()[3], 30);

    seats.clear();
    Play(fmt::format("stage {}",
                     Kestovan::Tables::GetTable<Kestovan::ContentsOpen>()->GetData("fever")->condition_stage));
    // The fever reminder waits until all the objects could have appeared: the cooldown of one
    // times the largest number of them.
    EXPECT_EQ(RemindersOfAPause()[5],
              DefineValue("fever_object_appear_cooltime") * DefineValue("fever_object_max_count"));
}

TEST_F(ServicesTest, APurchaseEndsInOneResultOnALaterFrame) {
    using enum PurchaseResult;
    std::vector<PurchaseResult> results;
    const auto buy = [&](const std::string& product, std::string_view then) {
        // The count is taken before the purchase and compared right after it, which shows that the
        // callback does not run inside `Purchase`. The script then acts on the store's window, and
        // the last wait gives the result time to arrive.
        const size_t before = results.size();
        Services().store.Purchase(product, [&](PurchaseResult result) { results.push_back(result); });
        EXPECT_EQ(results.size(), before);
        Play(then);
        Play("wait 0.5");
    };
    Launch();
    buy("lumpet_vip", "tap StandInStore/confirmBtn");
    buy("lumpet_vip", "tap StandInStore/cancelBtn");
    buy("lumpet_vip", "wait 1\n back");
    buy("no_such_product", "");
    buy("lumpet_vip", "fail store");
    // Five purchases and five results in the same order: a callback that ran twice or not at all
    // would change the list's length.
    EXPECT_EQ(results, (std::vector{Succeeded, Cancelled, Cancelled, Failed, Failed}));
}

TEST_F(ServicesTest, EveryProductOfTheTablesHasAPrice) {
    Launch();
    const auto check = [](const auto& table) {
        // Rows without a product id are not sold through the store and pass; for the others the id
        // is printed on failure.
        for (const auto& row : table->DataList())
            EXPECT_TRUE(row.product_id.empty() || Services().store.PriceText(row.product_id)) << row.product_id;
    };
    check(Kestovan::Tables::GetTable<Kestovan::ShopVip>());
    check(Kestovan::Tables::GetTable<Kestovan::ShopPackage>());
    check(Kestovan::Tables::GetTable<Kestovan::ShopCurrency>());
}

TEST_F(ServicesTest, TheGameIsRatedInPlaceOnceAndAfterThatInTheStore) {
    // Star index 3 is the fourth star, hence the 4 in the file. The link is still empty after the
    // first rating, so it can only come from the second request.
    Play(R"(stage 2
            ask-review
            tap ReviewBtn
            tap StandInRating/starBtn[3]
            tap StandInRating/confirmBtn
            gone StandInRating
            expect file services/review.jsonl contains "\"stars\":4"
            expect link == ""
            ask-review
            tap ReviewBtn
            expect link == "https://lumpets.example/download")");
}

TEST_F(ServicesTest, ABannerPaysItsOwnRowOnceAndOpensOnlyWebLinks) {
    // The rows are out of order on purpose: the list shows them by `order`, and leaves out row 2,
    // whose `display_aos` is 0.
    SetRemote(R"({"global_onelink_banner": [
        {"order": 3, "display_aos": 1, "reward_gem_count": 30, "banner_resource": "MoonNoodles", "onelink_url": "mailto:x@y"},
        {"order": 2, "display_aos": 0, "reward_gem_count": 20, "banner_resource": "SockPirates"},
        {"order": 1, "display_aos": 1, "reward_gem_count": 10, "banner_resource": "MoonNoodles", "onelink_url": "https://a.example/"}]})");
    Play("stage 2\n remember before gems");
    // Banner 13's reward is neither banner 1's nor banner 3's.
    UserData().OneLink = {"13"};
    EXPECT_FALSE(OneLinkData::AllRewarded(OneLinkData::Read()));

    // Once paid, banner 1 moves behind banner 3, so index 1 is then banner 1 with its play text,
    // and tapping it adds nothing. Index 0 is now banner 3, whose 30 gems make 10 + 30 = 40.
    Play(R"(other-games
            tap ItemOnelink[0]/imageButton
            expect count ItemOnelink == 2
            expect gems == $before + 10
            expect text ItemOnelink[1]/button == tr str_inhouse_play
            tap ItemOnelink[1]/button
            expect gems == $before + 10
            tap ItemOnelink[0]/button
            expect gems == $before + 40)");
    // Both entries are banner 1's link, from its two taps. Banner 3 paid its gems, but its mailto
    // address was not opened.
    EXPECT_EQ(session.Machine().device.openedLinks, std::vector<std::string>(2, "https://a.example/"));
    EXPECT_TRUE(OneLinkData::AllRewarded(OneLinkData::Read()));
}

TEST_F(ServicesTest, BannerTextThatIsNotAnArrayOfRowsGivesNone) {
    // The last text would bring in a row through a second "Data" key if it were pasted into a
    // larger object before being parsed.
    for (const char* text : {"", "[]", "[{", R"({"display_aos": 1})", R"([{"display_aos": 1, "order": "x"}])",
                             R"([], "Data": [{"display_aos": 1}])"})
        EXPECT_TRUE(OneLinkData::Parse(text).empty()) << text;
}

TEST(KsLogTest, WorksNoMessageOutUnlessTheBuildAsksForDiagnostics) {
    // The message is passed as a function that throws when it is run, so the test passes only if
    // the function is never called.
    KsLog::LogError([]() -> std::string { throw std::logic_error("worked out"); });
}

} // namespace
