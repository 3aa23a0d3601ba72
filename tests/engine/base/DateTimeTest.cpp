/*
 * Checks date arithmetic, its limits and the accepted text forms.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(DateTime, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    // A tick is 100 nanoseconds, so one second is 10,000,000 of them.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);

    const DateTime leapDay = DateTime::FromUnixSeconds(1'709'251'199);
    EXPECT_EQ(leapDay.ToString(), "2024-02-29 23:59:59");
    // Days count from Sunday as 0, so 4 is Thursday.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    // One second before midnight, the next second and the next day's date must be the same moment.
    EXPECT_EQ(leapDay.Date().AddDays(1), leapDay.AddSeconds(1));
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1'709'251'199);
}

TEST(DateTime, AbsurdValuesSaturate) {
    const DateTime now(2027, 1, 31);

    // The span is over 2,000 years, or some 64 billion seconds, far beyond an int.
    EXPECT_EQ((now - DateTime()).WholeSeconds(), INT_MAX);
    EXPECT_EQ(now.AddDays(1e30).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(now.AddSeconds(-INFINITY), DateTime());
    EXPECT_EQ(now.AddSeconds(NAN), now);
    // Plain subtraction would overflow here, so the difference stops at the limit.
    EXPECT_EQ((now - DateTime(INT64_MIN)).Ticks(), INT64_MAX);
    EXPECT_EQ(DateTime(INT64_MAX).Year(), 9999);
}

TEST(DateTime, ParsesTheWrittenFormsAndNoOthers) {
    const std::pair<const char*, const char*> forms[] = {
        {"2027-01-31", "2027-01-31 00:00:00"},        {"2027-01-31T18:30:05", "2027-01-31 18:30:05"},
        {"1/31/2027 6:30 PM", "2027-01-31 18:30:00"}, {"1/2/2027 12:00:01 AM", "2027-01-02 00:00:01"},
        {"1/2/2027 12:00 PM", "2027-01-02 12:00:00"},
    };
    for (const auto& [text, meaning] : forms)
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToString(), meaning);
    for (const char* text : {"", "2027-02-29", "31/1/2027", "0000-01-01", "2027-01-31 24:00", "2027-01-31 13:00 PM",
                             "2027-01-31 18", "2027-01-31 18:30x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;

    EXPECT_EQ(DateTime::ParseHttp("Tue, 15 Nov 1994 08:12:31 GMT"), DateTime(1994, 11, 15, 8, 12, 31));
    // November has 30 days, and the zone and weekday are required.
    for (const char* text : {"", "Tue, 15 Nov 1994 08:12:31", "Tue, 31 Nov 1994 08:12:31 GMT",
                             "Tue, 15 Foo 1994 08:12:31 GMT", ", 15 Nov 1994 08:12:31 GMT"})
        EXPECT_FALSE(DateTime::ParseHttp(text)) << text;
}
