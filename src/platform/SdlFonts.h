#pragma once

#include "engine/machine/Fonts.h"

#include <array>
#include <memory>

/// The fonts installed on this machine, each opened when it is first needed. It needs no window.
class SdlFonts : public Fonts {
public:
    /// Throws `std::runtime_error`, naming the package to install, when a font is missing.
    SdlFonts();
    ~SdlFonts() override;

    /// The file of that face, which may be missing.
    static const char* FileOf(Face face);

    std::optional<float> Advance(Face face, char32_t character) override;
    float Kerning(Face face, char32_t first, char32_t second) override;
    GlyphShape Rasterize(Face face, char32_t character, int pixelsPerEm) override;

private:
    class OpenFace;

    OpenFace& Open(Face face);

    std::array<std::unique_ptr<OpenFace>, 4> faces;
};
