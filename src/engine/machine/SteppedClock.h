#pragma once

#include "engine/base/DateTime.h"
#include "engine/machine/Clock.h"

/// A clock that moves only when told to. Its local time is universal time.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(DateTime now) : start(now) {}

    void Advance(double elapsed) { seconds += elapsed; }
    /// What a player does in the device's settings: the date jumps, and no time passes.
    void SetDate(DateTime now) { start = now.AddSeconds(-seconds); }

    double Seconds() const override { return seconds; }
    DateTime UtcNow() const override { return start.AddSeconds(seconds); }
    DateTime ToLocal(DateTime utc) const override { return utc; }

private:
    DateTime start;
    double seconds = 0;
};
