/*
 * Checks integer division, parsing and narrowing at the edges where big numbers leave the range of
 * the built-in types.
 */
#include "engine/base/BigInt.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

TEST(BigInt, DivisionTruncatesTowardsZeroAndRefusesZero) {
    EXPECT_EQ(BigInt(-7) / 2, -3);
    EXPECT_EQ(BigInt(7) / -2, -3);
    EXPECT_EQ(BigInt(-7) % 2, -1);
    EXPECT_EQ(BigInt::FromDouble(-2.9), -2);
    EXPECT_THROW(BigInt(1) / 0, std::domain_error);
    EXPECT_THROW(BigInt(1) % 0, std::domain_error);
}

TEST(BigInt, ParsesPlainDecimalTextOnly) {
    for (const char* text : {"0", "-1", "999", "-123456789012345678901234567890"})
        EXPECT_EQ(BigInt::Parse(text).value().ToString(), text);
    // Leading zeros are accepted but not kept, so this one is left out of the round trip above.
    EXPECT_EQ(BigInt::Parse("010"), BigInt(10));
    for (const char* text : {"", "-", "+1", " 1", "1 000", "1e3", "1.0", "0x10", "--1"})
        EXPECT_FALSE(BigInt::Parse(text)) << text;
}

TEST(BigInt, NarrowingSaturatesAndSharesStayExact) {
    const BigInt huge = BigInt::Pow(10, 400);

    EXPECT_EQ(huge.ToInt(), INT_MAX);
    EXPECT_EQ((-huge).ToInt64(), INT64_MIN);
    EXPECT_EQ(BigInt(int64_t{INT_MIN} - 1).ToInt(), INT_MIN);
    EXPECT_EQ(huge.ToDouble(), DBL_MAX);
    EXPECT_EQ((-huge).ToFloat(), -FLT_MAX);
    // Neither NaN nor infinity is clamped to a limit. Both become zero.
    EXPECT_EQ(BigInt::FromDouble(NAN), 0);
    EXPECT_EQ(BigInt::FromDouble(INFINITY), 0);
    // Dividing two doubles would fail here, since both numbers exceed DBL_MAX and would saturate
    // to a share of 1.
    EXPECT_EQ(huge.ShareOf(huge * 4), 0.25f);
    EXPECT_EQ(huge.ShareOf(0), 0);
}
