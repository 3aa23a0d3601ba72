/*
 * Picks a face and an advance for each character, looks up kerning, and supplies glyph pixels
 * through the atlas. Choices and kerning are kept in maps, filled on first request. Pixels are
 * drawn too large, shifted by the pen's phase, scaled down, grown if an outline is wanted, and
 * stored in the atlas. The fonts may be null, but `Pixels` needs an atlas.
 */
#include "engine/draw/Lettering.h"

#include "engine/base/Math.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Characters.h"
#include "engine/draw/Filters.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Fonts.h"

namespace {

constexpr float FallbackAdvance = 0.6f;
/// Glyphs are drawn this much too large and scaled down, which gives sizes and positions between whole pixels.
constexpr int Oversampling = 4;

// Rounds towards minus infinity: -1 / 4 gives -1 where integer division gives 0, which would cost
// a glyph left of the pen its empty edge.
int FloorDivide(int value, int divisor) {
    return static_cast<int>(std::floor(static_cast<float>(value) / divisor));
}

GlyphShape ScaledDown(const GlyphShape& large, int phase) {
    if (large.bitmap.pixels.empty())
        return {};
    // An empty pixel all round gives the edges something to fade into when the text turns or grows.
    const int shifted = large.left + phase * Oversampling / Lettering::Phases;
    // With `left` -3 and phase 1, `shifted` is -1, `left` -2 and `x` 7. Ten columns then fill 7 to
    // 16 of 24, leaving the first and last of the six new pixels empty.
    const int left = FloorDivide(shifted, Oversampling) - 1;
    const int top = FloorDivide(large.top, Oversampling) - 1;
    const int x = shifted - left * Oversampling;
    const int y = large.top - top * Oversampling;
    const int width = (x + large.bitmap.width - 1) / Oversampling + 2;
    const int height = (y + large.bitmap.height - 1) / Oversampling + 2;
    const Bitmap framed = Filters::Framed(large.bitmap, x, y, width * Oversampling, height * Oversampling);
    return {Filters::Resized(framed, width, height), left, top};
}

} // namespace

void Lettering::SetHanFace(Face face) {
    hanFace = face;
    // Kerning pairs stay, since they come from the Latin face alone, and atlas keys include the
    // face.
    glyphs.clear();
}

Lettering::Glyph Lettering::Find(char32_t character) {
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second : glyphs[character] = Choose(character);
}

Lettering::Glyph Lettering::Choose(char32_t character) const {
    // Control characters take no width and do not count as missing.
    if (character < ' ')
        return {};
    if (!fonts)
        return {.advance = Characters::IsHangul(character) || Characters::IsChinese(character) ? 1 : FallbackAdvance};

    // The Latin face has some Han characters too, but in another style than the ones it lacks.
    const Face preferred = Characters::IsHangul(character)    ? Face::Korean
                           : Characters::IsChinese(character) ? hanFace
                                                              : Face::Latin;
    for (const Face face : {preferred, preferred == Face::Latin ? hanFace : Face::Latin})
        if (const std::optional<float> advance = fonts->Advance(face, character))
            return {face, *advance};
    return {.advance = FallbackAdvance, .missing = true};
}

float Lettering::Kerning(char32_t first, char32_t second) {
    // Digits are left out, so that a running number does not shiver.
    const auto isKerned = [](char32_t code) { return code > ' ' && code <= '~' && (code < '0' || code > '9'); };
    if (!fonts || !isKerned(first) || !isKerned(second))
        return 0;
    // Both codes are below 127, so the second fits in the low eight bits and no two pairs share a
    // key.
    const auto [pair, isNew] = pairs.try_emplace(first << 8 | second);
    if (isNew)
        pair->second = fonts->Kerning(Face::Latin, first, second);
    return pair->second;
}

const Patch& Lettering::Pixels(Face face, char32_t character, Raster raster) {
    // Rounding comes before the key is built, so sizes that round alike share a patch: 12.3 and
    // 12.2 pixels both give 49.
    const int size = std::max(1, RoundToInt(raster.pixelsPerEm * Oversampling));
    const int outline = RoundToInt(raster.outline * Oversampling);
    const Atlas::Key key{Atlas::Key::Kind::Glyph, character,
                         uint64_t(size) << 32 | uint64_t(outline) << 16 | uint64_t(face) << 8 | uint64_t(raster.phase)};
    if (const Patch* const known = atlas->Find(key))
        return *known;

    const GlyphShape shape = fonts ? ScaledDown(fonts->Rasterize(face, character, size), raster.phase) : GlyphShape{};
    const Vec2 offset(shape.left, shape.top);
    if (outline == 0 || shape.bitmap.pixels.empty())
        return atlas->Add(key, shape.bitmap, offset);
    const float radius = static_cast<float>(outline) / Oversampling;
    const float margin = Filters::SpreadMargin(radius);
    // Growing adds the margin on every side, so the offset moves back by as much to keep the glyph
    // in place.
    return atlas->Add(key, Filters::Spread(shape.bitmap, radius, {}), offset - Vec2{margin, margin});
}
