/*
 * Tests the three things that the timer looks after: tickets that come back with time, the day's
 * advert count, and the shop's current group of goods. Tickets are counted from an anchor,
 * lastTicketTime, which moves on by the whole periods used and so keeps the rest of a period. The
 * tests set the saved data directly, then either let time pass or call the timer's own method, and
 * read the data back.
 */
#include "game/tower/economy/TimerSystem.h"

#include "engine/base/DateTime.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"
#include "support/GameTest.h"

#include <optional>

namespace {

class TimerSystemTest : public GameTest {
protected:
    void SetUp() override { Play("stage 2"); }

    static TowerData& Tower() { return *UserData().towerData; }
    void PassTime(int seconds) {
        session.Machine().clock.Advance(seconds);
        session.Wait(1.1);
    }
};

TEST_F(TimerSystemTest, TicketsComeBackByWholePeriodsAndAdvertsByTheDay) {
    const int period = DefineValue("lumpet_tower_ticket_time");
    const DateTime spent = TimeSystem::GetCurTime();
    Tower().ticketCount.Set(0);
    Tower().lastTicketTime = Tower().lastAdTime = spent;
    Tower().adCount = 2;

    // Two and a half periods give two tickets. If a period were 600 s, 1500 s would pass and the
    // anchor would move by 1200, leaving 300 s towards the third ticket.
    PassTime(period * 5 / 2);
    EXPECT_EQ(Tower().ticketCount.Get(), 2);
    EXPECT_EQ(Tower().lastTicketTime, spent.AddSeconds(2 * period));
    EXPECT_EQ(Tower().adCount, 2);

    // A whole day is sure to cross midnight, which resets the adverts, and the stock stops at its
    // full count.
    PassTime(24 * 3600);
    EXPECT_EQ(Tower().ticketCount.Get(), DefineValue("lumpet_tower_ticket_count"));
    EXPECT_EQ(Tower().adCount, 0);
}

TEST_F(TimerSystemTest, ATicketComesOnlyOnceAWholePeriodHasPassed) {
    const int period = DefineValue("lumpet_tower_ticket_time");
    const int full = DefineValue("lumpet_tower_ticket_count");
    const struct {
        int held;
        /// Seconds since the anchor; none for an anchor that was never set.
        std::optional<int> elapsed;
        int expected;
        /// Whole periods that the anchor moves on.
        int used;
    } cases[] = {
        {full - 1, period, full - 1, 0},              // strictly more than a period is needed
        {full - 1, period + 1, full, 1},              // and the part of the next one already run still counts
        {full - 3, 4 * period + period / 3, full, 4}, // a long absence fills up to the stock, no further
        {full - 2, std::nullopt, full, 0},            // never spent: the whole stock at once
        {full + 3, 10 * period, full + 3, 0},         // bought above the stock: left alone
    };
    // The check is called directly, with the anchor set back from the current time, so that no
    // frames run in between and a single second decides between the first two cases.
    const TimerSystem& timer = *GameRoot::Instance().TimerSystem;
    for (const auto& [held, elapsed, expected, used] : cases) {
        SCOPED_TRACE(testing::Message() << held << " held, " << elapsed.value_or(-1) << " s");
        const DateTime anchor = elapsed ? TimeSystem::GetCurTime().AddSeconds(-*elapsed) : DateTime();
        Tower().ticketCount.Set(held);
        Tower().lastTicketTime = anchor;
        timer.CheckTowerTicket();
        EXPECT_EQ(Tower().ticketCount.Get(), expected);
        // Without an anchor at the start there is nothing to measure from, so only the stock is
        // checked in that case.
        if (elapsed)
            EXPECT_EQ(Tower().lastTicketTime, anchor.AddSeconds(used * period));
    }
}

TEST_F(TimerSystemTest, OnlyANewGroupOfGoodsClearsThePurchasesAndLightsTheDot) {
    // Row 1 is over when the game starts and row 2 runs until 13:00, so group 7 is current. It is
    // also the group set below as the saved one, so the first update finds nothing new.
    Kestovan::Tables::Instance()->set.Replace("TowerShopDate", "idx,group_id,end_time\n"
                                                               "1,6,2027-01-01 00:00\n"
                                                               "2,7,2027-01-04 13:00\n"
                                                               "3,8,2027-01-04 14:00");
    TimerSystem& timer = *GameRoot::Instance().TimerSystem;
    timer.TowerReddotOff();
    Tower().curShopGroup = 7;
    Tower().buyData.Add(1, 3);
    timer.UpdateTowerShopDate();
    EXPECT_FALSE(timer.towerShopRefresh.Get());
    EXPECT_EQ(Tower().buyData.ValueOr(1), 3);

    PassTime(3600);
    // The hour takes the clock past 13:00 into group 8; the dot, the saved group and the purchases
    // must all change with it.
    EXPECT_TRUE(timer.towerShopRefresh.Get());
    EXPECT_EQ(Tower().curShopGroup, 8);
    EXPECT_EQ(Tower().buyData.ValueOr(1), 0);
}

} // namespace
