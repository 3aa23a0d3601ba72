#include "game/events/EventSystem.h"

#include "engine/base/DateTime.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/events/popups/PopupEventOfflineReward.h"
#include "game/events/popups/PopupEventReward.h"
#include "game/events/popups/PopupEventStageReward.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/TableSet.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

Kestovan::EventSystem& Events() {
    return *GameRoot::Instance().EventSystem;
}

Kestovan::TableSet& Tables() {
    return Kestovan::Tables::Instance()->set;
}

/// A table's date, month first, `seconds` from now, cut to the whole second.
std::string At(double seconds) {
    const DateTime time = TimeSystem::GetCurTime().AddSeconds(seconds);
    return fmt::format("{}/{}/{} {}:{:02}:{:02}", time.Month(), time.Day(), time.Year(), time.Hour(), time.Minute(),
                       time.Second());
}

constexpr double Day = 86400;

std::string DateRow(int idx, double start, double end, int rewardGroup = 5) {
    return fmt::format("{},{},{},{},{}\n", idx, At(start), At(end), 10000 + idx, rewardGroup);
}

void SetSchedule(const std::string& rows) {
    Tables().Replace("EventDate", "idx,start_time,end_time,stage_idx,event_reward_idx\n" + rows);
}

/// Group 5 pays level L L coins, and L hundred on its premium side; group 6 a thousand times as much.
void SetPasses() {
    std::string csv = "idx,order,reward_type,reward_idx,reward_value,premium_reward_type,premium_reward_idx,"
                      "premium_reward_value\n";
    for (const int group : {5, 6})
        for (int level = 1; level <= 5; ++level) {
            const int scale = group == 5 ? 1 : 1000;
            csv += fmt::format("{},{},1,1,{},1,1,{}\n", group, level, level * scale, level * 100 * scale);
        }
    Tables().Replace("EventReward", csv);
}

EventData& Record() {
    return *UserData().CurEventData->EventData;
}

} // namespace

using EventSystemTest = GameTest;

TEST_F(EventSystemTest, TheFirstRowThatEndsAheadIsOpenedAndStartsOnItsTick) {
    Launch();
    // An ended row, an unreadable one, one still to start and a later one that has started: the table's order wins.
    SetSchedule(DateRow(1, -10 * Day, -Day) + "2,soon,later,10002,5\n" + DateRow(3, 3600, 2 * Day) +
                DateRow(4, -Day, 3 * Day));
    Events().UpdateOpenedEvent();
    Play("expect warned \"event 2 is left out\"");
    EXPECT_EQ(Events().CurOpenedEventIdx.Get(), 3);
    EXPECT_EQ(Events().CurOpendStage, 10003);
    EXPECT_TRUE(Events().IsWaitEvent());
    EXPECT_GE(Events().OnEventCoolTime.Get(), 3599);
    EXPECT_LE(Events().OnEventCoolTime.Get(), 3600);

    // The first tick at the start starts it, and counts down to the end from then on.
    Events().cur_opened_event_start_date = TimeSystem::GetCurTime();
    Events().UpdateOneSeconds();
    EXPECT_EQ(Events().CurStartedEventIdx.Get(), 3);
    EXPECT_FALSE(Events().IsWaitEvent());
    EXPECT_GE(Events().OnEventCoolTime.Get(), 2 * Day - 1);
}

TEST_F(EventSystemTest, ADateThatNamesAZoneIsReadInLocalTime) {
    Launch();
    // Here local time is universal time: an end half an hour ahead in a zone an hour east has passed already.
    SetSchedule(fmt::format("1,{},{} +01:00,10001,5\n", At(-Day), At(1800)) +
                fmt::format("2,{},{}Z,10002,5\n", At(-Day), At(1800)));
    Events().UpdateOpenedEvent();
    EXPECT_EQ(Events().CurOpenedEventIdx.Get(), 2);
    EXPECT_GE(Events().OnEventCoolTime.Get(), 1799);
}

TEST_F(EventSystemTest, WithNothingAheadTheTableIsReadAgainEachSecond) {
    Launch();
    SetSchedule(DateRow(1, -10 * Day, -Day));
    Events().UpdateOpenedEvent();
    EXPECT_EQ(Events().CurOpenedEventIdx.Get(), 0);
    EXPECT_EQ(Events().OnEventCoolTime.Get(), -1);
    EXPECT_EQ(Events().CurOpendStage, -1);

    SetSchedule(DateRow(1, -10 * Day, -Day) + DateRow(2, -Day, Day, 8));
    Events().UpdateOneSeconds();
    EXPECT_EQ(Events().CurOpenedEventIdx.Get(), 2);
    EXPECT_EQ(Events().CurStartedEventIdx.Get(), 2);
    EXPECT_EQ(Events().CurRewardIdx, 8);
}

TEST_F(EventSystemTest, AnEventEndsAtTheFirstTickPastItsEnd) {
    Launch();
    SetPasses();
    SetSchedule(DateRow(1, -Day, Day, 6));
    Events().UpdateOpenedEvent();
    Record().SetEventIdx(1);
    Record().QuestLevel.Set(2);

    // At its very end it still runs.
    Events().cur_opened_event_end_date = TimeSystem::GetCurTime();
    Events().UpdateOneSeconds();
    EXPECT_EQ(Events().CurOpenedEventIdx.Get(), 1);
    EXPECT_EQ(Record().EventIdx, 1);
    EXPECT_EQ(Events().OnEventCoolTime.Get(), 0);

    // A moment later it is settled, and the next event is found.
    SetSchedule(DateRow(1, -Day, -1, 6) + DateRow(2, Day, 2 * Day, 5));
    BigInt money = MainData().Money.Get();
    Play("wait 0.1");
    Events().UpdateOneSeconds();
    EXPECT_EQ(Record().EventIdx, 0);
    EXPECT_EQ(MainData().Money.Get(), money + 1000 + 2000);
    EXPECT_EQ(Events().CurOpenedEventIdx.Get(), 2);
    EXPECT_TRUE(Events().IsWaitEvent());

    // The end of the next event finds a record of the first one, never settled: it is paid by its own pass.
    Record().SetEventIdx(1);
    Record().QuestLevel.Set(1);
    money = MainData().Money.Get();
    Events().cur_opened_event_end_date = TimeSystem::GetCurTime().AddSeconds(-1);
    Events().UpdateOneSeconds();
    EXPECT_EQ(Record().EventIdx, 0);
    EXPECT_EQ(MainData().Money.Get(), money + 1000);
}

TEST_F(EventSystemTest, TheSettlementPaysTheLevelsLeftOfTheRecordsOwnPass) {
    struct Case {
        int reached, claimed, premiumClaimed;
        bool pass;
        int material, rate;
        BigInt paid;
        int converted;
        size_t listed;
    };
    const Case cases[] = {
        {5, 3, 5, true, 150, 33, 4 + 5, 49, 2},
        {5, 3, 5, false, 0, 33, 4 + 5, 0, 2},
        {5, 3, 2, true, 1, 20, 4 + 5 + 300 + 400 + 500, 0, 5},
        {5, 3, 2, false, 10, 50, 4 + 5, 5, 2},
        {0, 0, 0, true, 99, 100, 0, 99, 0},
    };
    Launch();
    SetPasses();
    // The record's event, 7, pays by group 5, though 8 is running with group 6.
    SetSchedule(DateRow(7, -10 * Day, -Day, 5) + DateRow(8, -Day, Day, 6));
    Events().UpdateOpenedEvent();
    ASSERT_EQ(Events().CurRewardIdx, 6);

    for (const Case& c : cases) {
        SCOPED_TRACE(
            fmt::format("level {}, claimed {} and {}, pass {}", c.reached, c.claimed, c.premiumClaimed, c.pass));
        Tables().SetDefine("event_material_exchange_rate", c.rate);
        Record().SetEventIdx(7);
        Record().QuestLevel.Set(c.reached);
        Record().ReceiveLevelProperty.Set(c.claimed);
        Record().PremiumReceiveLevelProperty.Set(c.premiumClaimed);
        GameRoot::Instance().ShopSystem->SetEventPass(c.pass);
        UserData().CurEventData->Material.Set(c.material);
        Events().RewardDatas.clear();
        const BigInt money = MainData().Money.Get();
        const int material = MainData().Material.Get();

        Events().CheckEndEvent();
        EXPECT_EQ(MainData().Money.Get() - money, c.paid);
        EXPECT_EQ(MainData().Material.Get() - material, c.converted);
        EXPECT_EQ(Events().RewardDatas.size(), c.listed);
        EXPECT_EQ(Record().EventIdx, 0);
        EXPECT_EQ(Record().QuestLevel.Get(), 0);
        EXPECT_FALSE(GameRoot::Instance().ShopSystem->EventPass);
        // Converted once: the end of the next event finds none.
        EXPECT_EQ(UserData().CurEventData->Material.Get(), 0);
        Play("wait 0.5");
        if (const auto popup = Screens().GetUI<PopupEventStageReward>(); popup && popup->IsShown())
            popup->Hide();
        Play("gone PopupEventStageReward");
    }

    // A record of the opened event, or none, is left alone.
    Record().SetEventIdx(8);
    Record().QuestLevel.Set(3);
    Events().CheckEndEvent();
    EXPECT_EQ(Record().EventIdx, 8);
    Record().SetEventIdx(0);
    Events().CheckEndEvent();
    Play("expect hidden PopupEventStageReward");
}

TEST_F(EventSystemTest, AMissionIsClaimedOnlyOnceItsTargetIsReached) {
    Launch();
    SetSchedule(DateRow(1, -Day, Day));
    Tables().Replace("EventMission", "stage_idx,order,value\n10001,1,100\n10001,2,300");
    Record().SetEventIdx(1);
    Record().QuestValue.Set(99);
    Record().ClearEventQuest();
    EXPECT_EQ(Record().QuestLevel.Get(), 0);
    EXPECT_EQ(Record().QuestValue.Get(), 99);

    Record().QuestValue.Set(450);
    Record().ClearEventQuest();
    Record().ClearEventQuest();
    EXPECT_EQ(Record().QuestLevel.Get(), 2);
    EXPECT_EQ(Record().QuestValue.Get(), 50);
    // Past the last mission there is nothing to claim.
    Record().QuestValue.Set(1000);
    Record().ClearEventQuest();
    EXPECT_EQ(Record().QuestLevel.Get(), 2);
}

TEST_F(EventSystemTest, TheEndPopupWalksItsPagesAndPlaysTheListOutOnce) {
    Play("stage 2");
    auto& listed = Events().RewardDatas;
    listed = {{1, 1, BigInt(10)}, {1, 3, BigInt(2)}, {1, 2, BigInt(7)}};
    const BigInt money = MainData().Money.Get();
    Screens().OpenUI<PopupEventStageReward>(&Screens(),
                                            [](const Ref<PopupEventStageReward>& popup) { popup->Set(150, 49); });
    Play("until PopupEventStageReward/Reward\n expect count PopupEventStageReward/InstRoot/rewardIcon == 3");
    Play("tap PopupEventStageReward/confirmBtn\n until PopupEventStageReward/Convert\n"
         "expect text textEventMaterial == \"150\"\n expect text textMaterial == \"49\"");
    EXPECT_TRUE(listed.empty());
    Play("wait 1\n tap PopupEventStageReward/confirmBtn\n gone PopupEventStageReward");
    // The rewards were credited when they were listed; the flights only show them.
    EXPECT_EQ(MainData().Money.Get(), money);

    // Off the event stage with nothing converted it leaves the list to the reward popup.
    listed = {{1, 1, BigInt(10)}, {1, 3, BigInt(2)}};
    Screens().OpenUI<PopupEventStageReward>(&Screens(),
                                            [](const Ref<PopupEventStageReward>& popup) { popup->Set(0, 0); });
    Play("wait 1\n expect hidden PopupEventStageReward");
    EXPECT_EQ(listed.size(), 2u);
    Screens().OpenUI<PopupEventReward>();
    Play("until PopupEventReward\n expect count PopupEventReward/root/rewardIcon == 2\n"
         "tap PopupEventReward/closeBtn\n gone PopupEventReward");
    EXPECT_TRUE(listed.empty());
}

TEST(EventOfflineEarnings, AreWholeRunsInHundredsOfCoins) {
    EXPECT_EQ(PopupEventOfflineReward::Earnings(50, 2.5f, 100), 2000);
    EXPECT_EQ(PopupEventOfflineReward::Earnings(7, 3.0f, 10), 0);
    EXPECT_EQ(PopupEventOfflineReward::Earnings(*BigInt::Parse("1000000000000000000000"), 1.0f, 3600),
              *BigInt::Parse("3600000000000000000000000"));
    // A run too short to divide by counts as a hundredth of a second.
    EXPECT_EQ(PopupEventOfflineReward::Earnings(50, 0.001f, 10), 50000);
}
