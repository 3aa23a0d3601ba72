/*
 * Draws from fixed seeds to check which values the ranges reach, the exact sequence of one seed,
 * and that shuffling three items yields all 3! = 6 orders.
 */
#include "engine/base/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using testing::ElementsAre;

TEST(Random, RangesReachExactlyTheirEnds) {
    Random random(1);
    std::set<int> exclusive;
    std::set<int> inclusive;
    for (int i = 0; i < 200; ++i) {
        exclusive.insert(random.Exclusive(-1, 2));
        inclusive.insert(random.Inclusive(INT_MAX - 1, INT_MAX));
        EXPECT_NEAR(random.Between(2, 3), 2.5f, 0.5f);
    }
    EXPECT_THAT(exclusive, ElementsAre(-1, 0, 1));
    EXPECT_THAT(inclusive, ElementsAre(INT_MAX - 1, INT_MAX));
    EXPECT_EQ(random.Exclusive(5, 5), 5);
    // A reversed range gives its first bound back.
    EXPECT_EQ(random.Inclusive(5, 0), 5);
}

// Recorded journeys depend on the sequence. These are the low words of SplitMix64's published outputs for seed 0.
TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    // The words are widened to int64_t so that adding INT_MIN cannot wrap: 0xa1b965f4 becomes
    // 0x21b965f4, which fits an int again.
    Random random(0);
    for (const int64_t word : {0x7b1dcdafu, 0xa1b965f4u, 0x8009454fu})
        EXPECT_EQ(random.Inclusive(INT_MIN, INT_MAX), word + INT_MIN);
}

TEST(Random, AShuffleReachesEveryOrder) {
    Random random(2);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        random.Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6);
}
