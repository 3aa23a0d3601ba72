/*
 * Checks rounding and narrowing, including values that a plain cast could not represent.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int Most = std::numeric_limits<int>::max();
constexpr int Least = std::numeric_limits<int>::min();

TEST(Math, RoundingTakesHalvesToEvenAndNarrowingStopsAtTheLimits) {
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2.
    const std::pair<double, int> rounded[] = {{0.5, 0},  {1.5, 2},  {2.5, 2},     {-0.5, 0},      {-1.5, -2},
                                              {2.49, 2}, {2.51, 3}, {1e12, Most}, {-1e12, Least}, {NAN, 0}};
    for (const auto& [value, whole] : rounded)
        EXPECT_EQ(RoundToInt(value), whole) << value;

    // Saturate cuts the fraction off towards zero instead of rounding.
    const std::pair<float, int> cut[] = {{2.9f, 2}, {-2.9f, -2}, {3e9f, Most}, {-3e9f, Least}, {NAN, 0}};
    for (const auto& [value, whole] : cut)
        EXPECT_EQ(Saturate(value), whole) << value;
    EXPECT_EQ(Saturate<int16_t>(int64_t{1} << 40), std::numeric_limits<int16_t>::max());
    // A plain cast would wrap to 255.
    EXPECT_EQ(Saturate<uint8_t>(-1), 0);
}

} // namespace
