#include "platform/SdlFonts.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace {

struct FontFile {
    const char* path;
    long index;
    const char* package;
};

constexpr const char* CjkCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
/// In the order of `Face`.
constexpr FontFile FontFiles[] = {
    {"/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf", 0, "fonts-mplus"},
    {CjkCollection, 1, "fonts-noto-cjk"},
    {CjkCollection, 2, "fonts-noto-cjk"},
    {CjkCollection, 3, "fonts-noto-cjk"},
};

/// The library measures in whole pixels; at this size they are the fonts' own units.
constexpr int MeasuringSize = 1000;
/// The heaviest weight of the Korean and Chinese faces is lighter than the Latin face's, so their strokes are
/// widened by this share of the size on each side, for the four languages to look alike. Their advances grow by as
/// much, so that the room between two characters stays what the face gives.
constexpr float HangulAndHanziWidening = 0.024f;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font OpenFont(const FontFile& file) {
    Font font(TTF_OpenFontIndex(file.path, MeasuringSize, file.index), TTF_CloseFont);
    if (!font)
        throw std::runtime_error(fmt::format("The font {} cannot be read: {}", file.path, TTF_GetError()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// The inked part of a rendered line.
Bitmap CropToInk(const SDL_Surface& surface) {
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift);
    };
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0)
        return {};

    Bitmap ink(right - left, bottom - top);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const uint8_t alpha = alphaAt(left + x, top + y);
            ink.At(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return ink;
}

/// The ink grown by `by` pixels all round, as a heavier weight of the face would draw it: each pixel takes the
/// strongest ink within that distance, and the part of a pixel that the distance covers of the next ring, so that a
/// thickening of less than a pixel still shows and grows smoothly with the size.
Bitmap Widened(const Bitmap& ink, float by) {
    if (by <= 0.0f || ink.pixels.empty())
        return ink;
    const int margin = static_cast<int>(std::ceil(by));
    const int side = 2 * margin + 1;
    // How much of its ink a pixel lends to one at each offset, row by row.
    std::vector<float> reach;
    reach.reserve(static_cast<size_t>(side) * static_cast<size_t>(side));
    for (int dy = -margin; dy <= margin; ++dy)
        for (int dx = -margin; dx <= margin; ++dx)
            reach.push_back(std::clamp(by + 1.0f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f));
    Bitmap wide(ink.width + 2 * margin, ink.height + 2 * margin);
    for (int y = 0; y < wide.height; ++y) {
        for (int x = 0; x < wide.width; ++x) {
            float alpha = 0.0f;
            const float* share = reach.data();
            for (int dy = -margin; dy <= margin; ++dy, share += side) {
                const int sourceY = y - margin + dy;
                if (sourceY < 0 || sourceY >= ink.height)
                    continue;
                for (int dx = -margin; dx <= margin; ++dx) {
                    const int sourceX = x - margin + dx;
                    const float lent = share[dx + margin];
                    if (sourceX >= 0 && sourceX < ink.width && lent > 0.0f)
                        alpha = std::max(alpha, lent * static_cast<float>(ink.At(sourceX, sourceY).a));
                }
            }
            const auto level = static_cast<uint8_t>(std::lround(alpha));
            wide.At(x, y) = {level, level, level, level};
        }
    }
    return wide;
}

float WideningOf(Face face) {
    return face == Face::Latin ? 0.0f : HangulAndHanziWidening;
}

} // namespace

/// Changing a font's size empties its caches, so measuring and drawing each have their own.
class SdlFonts::OpenFace {
public:
    explicit OpenFace(const FontFile& file) : measuring(OpenFont(file)), drawing(OpenFont(file)) {}

    TTF_Font* Measuring() const { return measuring.get(); }
    /// The width of the characters between two spaces, which keep overhanging ink out of it. Shaping is slow, and
    /// every pair of a text asks for each of its characters alone, so those widths are kept.
    int SpacedWidth(std::initializer_list<char32_t> characters) {
        const auto measure = [&] {
            std::vector<Uint16> text{' '};
            for (const char32_t character : characters)
                text.push_back(static_cast<Uint16>(character));
            text.insert(text.end(), {' ', 0});
            int pixels = 0;
            TTF_SizeUNICODE(measuring.get(), text.data(), &pixels, nullptr);
            return pixels;
        };
        if (characters.size() > 1)
            return measure();
        const char32_t key = characters.size() == 0 ? NoCharacter : *characters.begin();
        const auto [kept, isNew] = spacedWidths.try_emplace(key, 0);
        if (isNew)
            kept->second = measure();
        return kept->second;
    }
    TTF_Font* AtSize(int size) {
        if (size != drawingSize)
            TTF_SetFontSize(drawing.get(), size);
        drawingSize = size;
        return drawing.get();
    }

private:
    /// Stands for no character between the spaces.
    static constexpr char32_t NoCharacter = ~char32_t{0};

    Font measuring;
    Font drawing;
    int drawingSize = MeasuringSize;
    std::unordered_map<char32_t, int> spacedWidths;
};

SdlFonts::SdlFonts() {
    for (const FontFile& file : FontFiles)
        if (!std::filesystem::exists(file.path))
            throw std::runtime_error(fmt::format("The font {} is missing: install {}.", file.path, file.package));
    if (TTF_Init() != 0)
        throw std::runtime_error(fmt::format("Text cannot be drawn: {}", TTF_GetError()));
}

SdlFonts::~SdlFonts() {
    faces = {};
    TTF_Quit();
}

const char* SdlFonts::FileOf(Face face) {
    return FontFiles[static_cast<size_t>(face)].path;
}

SdlFonts::OpenFace& SdlFonts::Open(Face face) {
    const auto index = static_cast<size_t>(face);
    if (!faces[index])
        faces[index] = std::make_unique<OpenFace>(FontFiles[index]);
    return *faces[index];
}

std::optional<float> SdlFonts::Advance(Face face, char32_t character) {
    TTF_Font* const font = Open(face).Measuring();
    int advance = 0;
    if (!TTF_GlyphIsProvided32(font, character) ||
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return std::nullopt;
    return static_cast<float>(advance) / MeasuringSize + 2.0f * WideningOf(face);
}

float SdlFonts::Kerning(Face face, char32_t first, char32_t second) {
    // The fonts keep their pairs where only the shaper looks, so the two are measured together and apart.
    OpenFace& open = Open(face);
    return static_cast<float>(open.SpacedWidth({first, second}) + open.SpacedWidth({}) - open.SpacedWidth({first}) -
                              open.SpacedWidth({second})) /
           MeasuringSize;
}

GlyphShape SdlFonts::Rasterize(Face face, char32_t character, int pixelsPerEm) {
    TTF_Font* const font = Open(face).AtSize(pixelsPerEm);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    int left = 0, height = 0;
    if (!line || TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &height, nullptr) != 0)
        return {};
    GlyphShape shape{CropToInk(*line), left, -height};
    const float widening = static_cast<float>(pixelsPerEm) * WideningOf(face);
    if (widening <= 0.0f)
        return shape;
    // The grown ink stands as far from the pen as the face's own did, plus the widening that the advance has
    // gained on this side.
    const int margin = static_cast<int>(std::ceil(widening));
    const int shift = static_cast<int>(std::lround(widening));
    return {Widened(shape.bitmap, widening), shape.left + shift - margin, shape.top - margin};
}
