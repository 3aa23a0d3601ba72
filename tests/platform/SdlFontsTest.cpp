#include "platform/SdlFonts.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Fonts.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

namespace {

constexpr Face HangulAndHanzi[] = {Face::Korean, Face::SimplifiedChinese, Face::TraditionalChinese};

/// How much ink a glyph's one upright stroke has across its middle row, in whole pixels.
float StemWeight(const GlyphShape& glyph) {
    const int middle = glyph.bitmap.height / 2;
    float ink = 0;
    for (int x = 0; x < glyph.bitmap.width; ++x)
        ink += static_cast<float>(glyph.bitmap.At(x, middle).a) / 255.0f;
    return ink;
}

/// The columns of a glyph's bitmap that hold at least half-strong ink somewhere, from its first to past its last.
std::pair<int, int> InkedColumns(const GlyphShape& glyph) {
    int first = glyph.bitmap.width, last = 0;
    for (int y = 0; y < glyph.bitmap.height; ++y)
        for (int x = 0; x < glyph.bitmap.width; ++x)
            if (glyph.bitmap.At(x, y).a >= 128) {
                first = std::min(first, x);
                last = std::max(last, x + 1);
            }
    return {first, last};
}

/// Korean and Chinese texts are drawn as heavily as Latin ones, although their faces come in lighter weights, down
/// to the smallest labels.
TEST(SdlFontsTest, EveryFaceDrawsStrokesOfOneWeightAtEverySize) {
    SdlFonts fonts;
    for (const int pixelsPerEm : {16, 24, 28, 34, 48, 96}) {
        const float latin = StemWeight(fonts.Rasterize(Face::Latin, U'l', pixelsPerEm));
        for (const Face face : HangulAndHanzi) {
            const float stem = StemWeight(fonts.Rasterize(face, U'\u4E28', pixelsPerEm));
            SCOPED_TRACE(testing::Message() << pixelsPerEm << " px, face " << static_cast<int>(face));
            EXPECT_GE(stem, latin * 0.85f) << stem << " against " << latin;
            EXPECT_LE(stem, latin * 1.2f) << stem << " against " << latin;
        }
    }
}

/// The thickening widens the advance by what it adds, so two characters side by side keep the room between them
/// that the face gives.
TEST(SdlFontsTest, ThickenedInkStaysWithinTheFacesRoom) {
    constexpr char32_t Square = U'\u53E3';
    SdlFonts fonts;
    for (const Face face : HangulAndHanzi) {
        // The face's own measures, at 1000 pixels a em, where they are its units.
        const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> plain(
            TTF_OpenFontIndex(SdlFonts::FileOf(face), 1000, static_cast<long>(face)), TTF_CloseFont);
        ASSERT_TRUE(plain);
        int minX = 0, maxX = 0, advance = 0;
        ASSERT_EQ(TTF_GlyphMetrics32(plain.get(), Square, &minX, &maxX, nullptr, nullptr, &advance), 0);
        const float plainAfter = static_cast<float>(advance - maxX) / 1000.0f;
        const float plainBefore = static_cast<float>(minX) / 1000.0f;
        for (const int pixelsPerEm : {24, 48, 96, 200}) {
            SCOPED_TRACE(testing::Message() << pixelsPerEm << " px, face " << static_cast<int>(face));
            const auto size = static_cast<float>(pixelsPerEm);
            const GlyphShape glyph = fonts.Rasterize(face, Square, pixelsPerEm);
            const auto [first, last] = InkedColumns(glyph);
            const float wide = *fonts.Advance(face, Square) * size;
            // A pixel either way is rounding.
            EXPECT_GE(static_cast<float>(glyph.left + first), plainBefore * size - 1.5f);
            EXPECT_GE(wide - static_cast<float>(glyph.left + last), plainAfter * size - 1.5f);
        }
    }
}

/// Measuring and drawing share one opening of a face, which reads its file through blocks of its own: what either
/// finds, in whatever order they ask, is what SDL finds in the file itself.
TEST(SdlFontsTest, MeasuresAndGlyphsAskedInTurnAreTheFilesOwn) {
    SdlFonts fonts;
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> plain(TTF_OpenFont(SdlFonts::FileOf(Face::Latin), 1000),
                                                                    TTF_CloseFont);
    ASSERT_TRUE(plain);
    TTF_SetFontHinting(plain.get(), TTF_HINTING_NONE);
    for (const char32_t character : std::u32string_view(U"Wg%\u00E9")) {
        for (const int pixelsPerEm : {20, 48}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(character) << " at " << pixelsPerEm << " px");
            TTF_SetFontSize(plain.get(), 1000);
            int advance = 0;
            ASSERT_EQ(TTF_GlyphMetrics32(plain.get(), character, nullptr, nullptr, nullptr, nullptr, &advance), 0);
            EXPECT_FLOAT_EQ(*fonts.Advance(Face::Latin, character), static_cast<float>(advance) / 1000);

            TTF_SetFontSize(plain.get(), pixelsPerEm);
            const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
                TTF_RenderGlyph32_Blended(plain.get(), character, {255, 255, 255, 255}), SDL_FreeSurface);
            ASSERT_TRUE(line);
            long fileInk = 0;
            for (int y = 0; y < line->h; ++y)
                for (int x = 0; x < line->w; ++x)
                    fileInk +=
                        static_cast<const uint32_t*>(line->pixels)[y * line->pitch / 4 + x] >> line->format->Ashift &
                        0xFF;
            long ink = 0;
            for (const Pixel pixel : fonts.Rasterize(Face::Latin, character, pixelsPerEm).bitmap.pixels)
                ink += pixel.a;
            EXPECT_EQ(ink, fileInk);
        }
    }
}

} // namespace

/// The widths that a pair is measured against are kept, so a pair kerns as the face's shaper measures it however many
/// were measured before.
TEST(SdlFontsTest, APairKernsAsItsShaperMeasuresItAmongOthers) {
    SdlFonts fonts;
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> plain(
        TTF_OpenFontIndex(SdlFonts::FileOf(Face::Latin), 1000, 0), TTF_CloseFont);
    ASSERT_TRUE(plain);
    TTF_SetFontHinting(plain.get(), TTF_HINTING_NONE);
    const auto width = [&](std::u16string text) {
        text = u" " + text + u" ";
        int pixels = 0;
        TTF_SizeUNICODE(plain.get(), reinterpret_cast<const Uint16*>(text.c_str()), &pixels, nullptr);
        return pixels;
    };

    constexpr std::u16string_view Letters = u"AVTo.";
    for (int round = 0; round < 2; ++round)
        for (const char16_t first : Letters)
            for (const char16_t second : Letters) {
                const float shaped =
                    static_cast<float>(width({first, second}) + width({}) - width({first}) - width({second})) / 1000;
                EXPECT_EQ(fonts.Kerning(Face::Latin, first, second), shaped)
                    << static_cast<char>(first) << static_cast<char>(second);
            }
    EXPECT_LT(fonts.Kerning(Face::Latin, U'A', U'V'), 0);
}
