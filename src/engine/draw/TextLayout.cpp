/*
 * Turns a tagged string into a row of measured letters on one endless line, then cuts that row to
 * a given width. The constructor parses, looks up glyphs and kerns once. Breaking only reads the
 * result, so one layout can be broken again at other widths. Positions are not rewritten per line:
 * a line's width is the distance between its two ends.
 */
#include "engine/draw/TextLayout.h"

#include "engine/base/Math.h"
#include "engine/draw/Characters.h"
#include "engine/draw/Lettering.h"

#include <charconv>

namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Removes an opening colour tag from the front of `text`. Anything else that starts with "<" is plain text.
std::optional<Color> TakeColorTag(std::string_view& text) {
    // Works on a copy, so a malformed tag leaves `text` whole and its "<" is then laid out as a
    // letter.
    std::string_view rest = text;
    if (!TakePrefix(rest, "<#") && !TakePrefix(rest, "<color=#"))
        return std::nullopt;
    uint32_t value = 0;
    // Parsing runs to the first character that is not a hex digit, even past the range of `value`,
    // so nine digits are counted as nine and refused below.
    const auto digits = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data();
    rest.remove_prefix(digits);
    if ((digits != 6 && digits != 8) || !TakePrefix(rest, ">"))
        return std::nullopt;

    text = rest;
    // Six digits get full alpha: FF8000 becomes 0xFF8000FF, which gives red 1, green 128/255, blue
    // 0 and alpha 1.
    const uint32_t rgba = digits == 6 ? value << 8 | 0xFF : value;
    const auto channel = [&](int shift) { return (rgba >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

TextLayout::TextLayout(std::string_view tagged, Lettering& lettering) {
    letters.reserve(tagged.size());
    // A stack, so closing an inner tag brings back the outer colour. A closing tag with nothing
    // open is swallowed.
    std::vector<Color> open;
    float pen = 0;
    while (!tagged.empty()) {
        if (const std::optional<Color> color = TakeColorTag(tagged)) {
            open.push_back(*color);
        } else if (TakePrefix(tagged, "</color>")) {
            if (!open.empty())
                open.pop_back();
        } else {
            const char32_t code = Characters::Take(tagged);
            if (!letters.empty())
                pen += lettering.Kerning(letters.back().code, code);
            letters.push_back({code, lettering.Find(code), open.empty() ? std::optional<Color>() : open.back(), pen});
            pen += letters.back().glyph.advance;
        }
    }
}

TextLayout::Block TextLayout::Break(float width) const {
    Block block;
    int begin = 0;
    int lastBreak = 0;
    const auto endLine = [&](int end) {
        block.lines.push_back(LineOf(begin, end));
        block.width = std::max(block.width, block.lines.back().width);
        begin = end;
    };

    for (int i = 0; i < Count(letters); ++i) {
        const Letter& letter = letters[i];
        if (letter.code == '\n') {
            endLine(i + 1);
            continue;
        }
        // The first letter of a line is not measured, so a line takes at least one letter however
        // narrow the width. Spaces may hang over the edge, since `LineOf` trims them.
        if (i == begin || Characters::IsSpace(letter.code) || std::isinf(width))
            continue;
        if (Characters::CanBreak(letters[i - 1].code, letter.code))
            lastBreak = i;
        // With letters 1 wide and a width of 5, "abc defg" overflows at "e" (6 > 5). If a break is
        // allowed before "d", the line ends there and "e" now ends at 2. With no break since
        // `begin`, the cut falls right before letter `i`.
        while (begin < i && letter.x + letter.glyph.advance - letters[begin].x > width) {
            block.splitsWord |= lastBreak <= begin;
            endLine(lastBreak > begin ? lastBreak : i);
        }
    }
    // Runs for an empty text too, which is why there is always a line.
    endLine(Count(letters));
    return block;
}

TextLayout::Line TextLayout::LineOf(int begin, int end) const {
    while (end > begin && Characters::IsSpace(letters[end - 1].code))
        --end;
    // Without this, an empty line would read the letter before its own beginning.
    if (end == begin)
        return {begin, end, 0};
    const Letter& last = letters[end - 1];
    return {begin, end, last.x + last.glyph.advance - letters[begin].x};
}
