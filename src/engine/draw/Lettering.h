#pragma once

#include "engine/machine/Fonts.h"

#include <unordered_map>

class Atlas;
struct Patch;

/// Chooses a face for each character, and remembers what the fonts have measured and drawn. Lengths are in ems.
/// Without fonts every character is equally wide and none is drawn.
class Lettering {
public:
    struct Glyph {
        Face face = Face::Latin;
        float advance = 0;
        bool missing = false;
    };

    /// How a glyph is turned into pixels.
    struct Raster {
        float pixelsPerEm = 0;
        /// Above 0, the glyph is grown by this many pixels.
        float outline = 0;
        /// How many `Phases` of a pixel the pen stands right of a whole one.
        int phase = 0;
    };

    /// Small text is unevenly spaced unless its glyphs can start between pixels.
    static constexpr int Phases = 2;

    Lettering(Fonts* machineFonts, Atlas* pictures) : fonts(machineFonts), atlas(pictures) {}

    /// The face of the characters that Chinese and Korean share.
    Face HanFace() const { return hanFace; }
    void SetHanFace(Face face);

    Glyph Find(char32_t character);
    float Kerning(char32_t first, char32_t second);
    const Patch& Pixels(Face face, char32_t character, Raster raster);

private:
    Glyph Choose(char32_t character) const;

    Fonts* fonts;
    Atlas* atlas;
    Face hanFace = Face::SimplifiedChinese;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<uint32_t, float> pairs;
};
