#pragma once

#include "engine/base/DateTime.h"
#include "engine/machine/Clock.h"

/// This computer's clocks and time zone.
class SystemClock : public Clock {
public:
    double Seconds() const override;
    DateTime UtcNow() const override;
    DateTime ToLocal(DateTime utc) const override;
};
