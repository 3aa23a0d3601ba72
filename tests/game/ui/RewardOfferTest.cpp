#include "game/tables/Tables.h"
#include "game/ui/screens/PopupAddReward.h"
#include "game/userdata/UserDataSystem.h"
#include "support/GameTest.h"

#include <limits>

namespace {

class RewardOfferTest : public GameTest {
protected:
    void ReceiveOneGemPlainly() { Play("reward 1 3 1\n tap PopupReward/receiveBtn\n gone PopupReward"); }
};

// The multiplier grows with the plain receipts since the last bonus one, and each tier begins at its own count.
TEST_F(RewardOfferTest, TheMultiplierStepsUpAtEachCount) {
    Launch();
    const int first = DefineValue("force_quest_reward_ads_watch_count_1");
    const int second = DefineValue("force_quest_reward_ads_watch_count_2");
    const int low = DefineValue("force_quest_reward_ads_watch_multiple_1");
    const int high = DefineValue("force_quest_reward_ads_watch_multiple_2");
    ASSERT_TRUE(first > 1 && second > first + 1 && high > low && low > 2);
    for (const auto& [count, multiplier] :
         {std::pair{0, 2}, {first - 1, 2}, {first, low}, {second - 1, low}, {second, high}, {second * 5, high}}) {
        UserData().WatchCount = count;
        EXPECT_EQ(PopupAddReward::Multiplier(), multiplier) << count;
    }
}

// The first stage counts no receipt. Elsewhere each plain one counts, the one at the limit brings the offer and
// starts that count again, declining the offer receives without counting a second time, and a doubled receipt starts
// both counts again.
TEST_F(RewardOfferTest, PlainReceiptsCountTowardsTheOfferBeyondTheFirstStageUntilOneIsDoubled) {
    Play("stage 1");
    const int limit = DefineValue("force_quest_reward_ads_watch_interval");
    for (int receipt = 0; receipt <= limit; ++receipt)
        ReceiveOneGemPlainly();
    EXPECT_EQ(UserData().WatchCount, 0);
    EXPECT_EQ(UserData().WatchInterval, 0);

    Play("stage 2");
    for (int receipt = 1; receipt < limit; ++receipt)
        ReceiveOneGemPlainly();
    EXPECT_EQ(UserData().WatchInterval, limit - 1);
    Play("reward 1 3 1\n tap PopupReward/receiveBtn\n until PopupAddReward\n wait 0.5\n back\n gone PopupReward");
    EXPECT_EQ(UserData().WatchCount, limit);
    EXPECT_EQ(UserData().WatchInterval, 0);

    ReceiveOneGemPlainly();
    // Not even the last receipt before the offer brings it when it is doubled.
    UserData().WatchInterval = limit - 1;
    Play("include setup/double-reward.play");
    EXPECT_EQ(UserData().WatchCount, 0);
    EXPECT_EQ(UserData().WatchInterval, 0);
}

// The receipt that brought the offer has been counted: when the offer's advert is cut short, taking the plain amount
// counts it no second time.
TEST_F(RewardOfferTest, AnOfferWhoseAdvertIsCutShortCountsItsReceiptOnce) {
    Play("stage 2");
    const int limit = DefineValue("force_quest_reward_ads_watch_interval");
    for (int receipt = 1; receipt < limit; ++receipt)
        ReceiveOneGemPlainly();
    Play("reward 1 3 1\n tap PopupReward/receiveBtn\n tap PopupAddReward/doubleButton\n"
         "include setup/close-advert.play\n tap PopupReward/receiveBtn\n gone PopupReward");
    EXPECT_EQ(UserData().WatchCount, limit);
    EXPECT_EQ(UserData().WatchInterval, 0);
}

// A VIP takes every reward doubled, so no receipt of theirs counts, and the offer does not come however near it was.
TEST_F(RewardOfferTest, AVipsReceiptNeverBringsTheOffer) {
    Play("stage 2\n make-vip");
    UserData().WatchInterval = DefineValue("force_quest_reward_ads_watch_interval") - 1;
    Play("reward 1 3 1\n tap PopupReward/VIPBtn\n tap PopupReward/receiveBtn\n gone PopupReward");
    EXPECT_EQ(UserData().WatchCount, 0);
    EXPECT_EQ(UserData().WatchInterval, 0);
}

// The counts come from the save and may stand at the top of an int: one more receipt keeps them there, and the
// offer that is due comes.
TEST_F(RewardOfferTest, CountsAtTheTopOfAnIntStayThere) {
    Play("stage 2");
    UserData().WatchCount = std::numeric_limits<int>::max();
    UserData().WatchInterval = std::numeric_limits<int>::max();
    Play("reward 1 3 1\n tap PopupReward/receiveBtn\n until PopupAddReward\n wait 0.5\n back\n gone PopupReward");
    EXPECT_EQ(UserData().WatchCount, std::numeric_limits<int>::max());
    EXPECT_EQ(UserData().WatchInterval, 0);
}

} // namespace
