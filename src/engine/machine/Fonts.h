#pragma once

#include "engine/machine/Bitmap.h"

#include <optional>

/// The game's own lettering, and the three that supply what it lacks.
enum class Face { Latin, Korean, SimplifiedChinese, TraditionalChinese };

/// One character's shape, in white.
struct GlyphShape {
    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's top left corner, rightwards and downwards.
    int left = 0;
    int top = 0;
};

/// Measures and draws single characters. Lengths are in ems, so they hold at every size.
class Fonts {
public:
    virtual ~Fonts() = default;

    /// Nothing when the face lacks the character.
    virtual std::optional<float> Advance(Face face, char32_t character) = 0;
    /// What to add to the advance of `first` when `second` follows it.
    virtual float Kerning(Face face, char32_t first, char32_t second) = 0;
    virtual GlyphShape Rasterize(Face face, char32_t character, int pixelsPerEm) = 0;
};
