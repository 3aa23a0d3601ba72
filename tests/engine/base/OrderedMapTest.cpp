/*
 * Checks that iteration follows insertion: key 3, removed and set again, moves from first to last,
 * a refused Add leaves the old value, and writing to a copy leaves the source alone.
 */
#include "engine/base/OrderedMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsInsertionOrderThroughRemovalsAndCopies) {
    OrderedMap<int, char> map;
    map[3] = 'a';
    map[1] = 'b';
    map[2] = 'c';
    EXPECT_FALSE(map.Add(1, 'x'));
    EXPECT_TRUE(map.Remove(3));
    map[3] = 'd';

    OrderedMap copy = map;
    copy[2] = 'e';
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(1, 'b'), Pair(2, 'c'), Pair(3, 'd')));
    EXPECT_THAT(std::vector(copy.begin(), copy.end()), ElementsAre(Pair(1, 'b'), Pair(2, 'e'), Pair(3, 'd')));
}
