#pragma once

#include "engine/draw/SpriteRenderer.h"

#include <string_view>

/// How a thing that the taps break shows its damage: below half of its hit points its picture turns to the second of
/// its kind, below a tenth to the third, each once; the colour effect of a tap has a stage for each of the three.
struct Cracks {
    /// The marks still ahead.
    bool half = true;
    bool tenth = true;

    /// Passes the marks that `hpRatio` (hit points left over the start) has gone below, showing their pictures of the
    /// tower's atlas on `picture`.
    void Follow(float hpRatio, SpriteRenderer& picture, std::string_view crackedOnce, std::string_view crackedTwice);
    /// 1 from full to half, 2 below half, 3 below a tenth.
    int Stage() const;
};
