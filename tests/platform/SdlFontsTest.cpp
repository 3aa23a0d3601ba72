#include "platform/SdlFonts.h"
#include "engine/machine/Fonts.h"

#include <gtest/gtest.h>

namespace {

/// How wide the ink of a glyph's one upright stroke is, across its middle row.
int StemWidth(const GlyphShape& glyph) {
    int inked = 0;
    for (int x = 0; x < glyph.bitmap.width; ++x)
        inked += glyph.bitmap.At(x, glyph.bitmap.height / 2).a >= 128 ? 1 : 0;
    return inked;
}

/// Korean and Chinese texts are drawn as heavily as Latin ones, although their faces come in lighter weights.
TEST(SdlFontsTest, EveryFaceDrawsStrokesOfOneWeight) {
    constexpr int PixelsPerEm = 96;
    SdlFonts fonts;
    const int latin = StemWidth(fonts.Rasterize(Face::Latin, U'l', PixelsPerEm));
    for (const Face face : {Face::Korean, Face::SimplifiedChinese, Face::TraditionalChinese}) {
        const int stem = StemWidth(fonts.Rasterize(face, U'\u4E28', PixelsPerEm));
        EXPECT_GE(stem * 10, latin * 9) << "face " << static_cast<int>(face) << ": " << stem << " against " << latin;
        EXPECT_LE(stem * 10, latin * 12) << "face " << static_cast<int>(face) << ": " << stem << " against " << latin;
    }
}

} // namespace
