/*
 * Checks the conversion from UTC to local time by putting the process in one zone after another
 * and converting the same instant in each.
 */
#include "platform/SystemClock.h"
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

/// Puts the process in a time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The old value is copied into a string because setenv may overwrite what getenv points
        // to.
        if (const char* before = std::getenv("TZ"))
            previous = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

TEST(SystemClock, LocalTimeIsAheadEastOfGreenwichAndBehindWestOfIt) {
    const DateTime utc(2015, 10, 21, 7, 28);
    // POSIX zone strings count hours west of Greenwich as positive, so KST-9 is nine hours ahead
    // and 07:28 becomes 16:28. The New Zealand rule has summer time from the last Sunday of
    // September, so October is 13 hours ahead, not 12.
    const std::pair<const char*, DateTime> cases[] = {
        {"KST-9", DateTime(2015, 10, 21, 16, 28)},
        {"UTC0", utc},
        {"EST5", DateTime(2015, 10, 21, 2, 28)},
        {"NZST-12NZDT,M9.5.0,M4.1.0/3", DateTime(2015, 10, 21, 20, 28)},
    };
    for (const auto& [zone, local] : cases) {
        const TimeZone in(zone);
        EXPECT_EQ(SystemClock().ToLocal(utc), local) << zone;
    }
}

} // namespace
