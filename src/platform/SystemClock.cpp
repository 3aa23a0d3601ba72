/*
 * Reads the system's clocks as seconds in a double: one that counts on from boot, for measuring
 * spans, and the wall clock, from which UTC and local time are derived.
 */
#include "platform/SystemClock.h"
#include "engine/base/DateTime.h"

#include <ctime>

namespace {

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

double SystemClock::Seconds() const {
    // The monotonic clock stops while the computer sleeps; this one does not.
    return Read(CLOCK_BOOTTIME);
}

DateTime SystemClock::UtcNow() const {
    return DateTime::FromUnixSeconds(Read(CLOCK_REALTIME));
}

// The offset is the one in force at `utc` itself, so daylight saving follows the date given: with
// 3600 s, 12:00 becomes 13:00. If the conversion fails, `utc` comes back unchanged.
DateTime SystemClock::ToLocal(DateTime utc) const {
    const auto seconds = static_cast<time_t>(utc.ToUnixSeconds());
    tm local{};
    return localtime_r(&seconds, &local) ? utc.AddSeconds(static_cast<double>(local.tm_gmtoff)) : utc;
}
