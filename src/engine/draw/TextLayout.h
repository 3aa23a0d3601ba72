#pragma once

#include "engine/base/Math.h"
#include "engine/draw/Lettering.h"

#include <string_view>
#include <vector>

/// A tagged text as measured letters, broken into lines. Lengths are in ems, so one layout serves every font size.
class TextLayout {
public:
    struct Letter {
        char32_t code = 0;
        Lettering::Glyph glyph;
        /// Set inside a colour tag.
        std::optional<Color> color;
        /// From the start of the text, as if it were all one line.
        float x = 0;
    };

    struct Line {
        /// Its letters, without the spaces at its end.
        int begin = 0;
        int end = 0;
        float width = 0;
    };

    struct Block {
        std::vector<Line> lines;
        float width = 0;
        /// Some word was wider than a line, and was cut.
        bool splitsWord = false;
    };

    TextLayout(std::string_view tagged, Lettering& lettering);

    const std::vector<Letter>& Letters() const { return letters; }
    /// There is always a line. An infinite width breaks only where the text says so.
    Block Break(float width) const;

private:
    Line LineOf(int begin, int end) const;

    std::vector<Letter> letters;
};
