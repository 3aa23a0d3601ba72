#pragma once

#include "engine/base/BigInt.h"

/// The snapshot of one walking Lumpet, from which the stage puts it back.
struct InGameLumpetData {
    /// An `InGameLumpet::State`.
    int state = 0;
    int lumpetIdx = 0;
    /// The facility that it heads for or works in.
    int facilityOrder = 0;
    /// The point of the main path that it heads for.
    int targetMainIdx = 0;
    /// How far along its current path it is, as a ratio.
    float deltaTime = 0;
    /// The money that it carries.
    BigInt value;
};
