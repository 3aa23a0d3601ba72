#pragma once

#include "engine/base/DateTime.h"

/// The machine's time. Tests and tools step one by hand.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from an arbitrary start. It never runs backwards and goes on through system sleep.
    virtual double Seconds() const = 0;
    /// The device's idea of universal time, which the player can change.
    virtual DateTime UtcNow() const = 0;
    virtual DateTime ToLocal(DateTime utc) const = 0;
};
