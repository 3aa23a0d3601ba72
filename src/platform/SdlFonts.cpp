#include "platform/SdlFonts.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Fonts.h"
#include "platform/FileDescriptor.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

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

/// A font file as the font library reads it, which seeks before each few bytes that it takes, to and fro between a
/// glyph and the pieces that it calls: the blocks of the file read last are kept, so that neither a seek nor a read
/// within them calls the system. Read through SDL's own files, the thousands of seeks and reads of a launch took some
/// milliseconds.
class FontFileReader {
public:
    /// None when the file cannot be read; SDL then has the reason.
    static SDL_RWops* Open(const char* path) {
        auto reader = std::make_unique<FontFileReader>(path);
        struct stat status{};
        if (!reader->file || fstat(reader->file.Number(), &status) != 0) {
            SDL_SetError("%s cannot be read", path);
            return nullptr;
        }
        reader->size = status.st_size;
        SDL_RWops* const operations = SDL_AllocRW();
        if (!operations)
            return nullptr;
        operations->size = [](SDL_RWops* self) { return Of(self).size; };
        operations->seek = [](SDL_RWops* self, Sint64 offset, int whence) { return Of(self).Seek(offset, whence); };
        operations->read = [](SDL_RWops* self, void* into, size_t size, size_t count) {
            return size == 0 ? 0 : Of(self).Read(static_cast<char*>(into), size * count) / size;
        };
        operations->write = [](SDL_RWops* /*self*/, const void* /*from*/, size_t /*size*/, size_t /*count*/) {
            SDL_SetError("a font file is only read");
            return size_t{0};
        };
        operations->close = [](SDL_RWops* self) {
            delete &Of(self);
            SDL_FreeRW(self);
            return 0;
        };
        operations->hidden.unknown.data1 = reader.release();
        return operations;
    }

    explicit FontFileReader(const char* path) : file(path, O_RDONLY) {}

private:
    static constexpr Sint64 BlockBytes = 4 << 10;
    static constexpr int KeptBlocks = 8;

    struct Block {
        Sint64 start = -1;
        std::vector<char> bytes;
        long lastUsed = 0;
    };

    static FontFileReader& Of(SDL_RWops* operations) {
        return *static_cast<FontFileReader*>(operations->hidden.unknown.data1);
    }

    Sint64 Seek(Sint64 offset, int whence) {
        const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? position : size;
        if (from + offset < 0)
            return SDL_SetError("a seek to before the start of a font file");
        return position = from + offset;
    }

    size_t Read(char* into, size_t wanted) {
        size_t done = 0;
        while (done < wanted && position < size) {
            const Block& block = BlockAt(position / BlockBytes * BlockBytes);
            const auto offset = static_cast<size_t>(position - block.start);
            if (offset >= block.bytes.size())
                break;
            const size_t taken = std::min(wanted - done, block.bytes.size() - offset);
            std::copy_n(block.bytes.data() + offset, taken, into + done);
            done += taken;
            position += static_cast<Sint64>(taken);
        }
        return done;
    }

    const Block& BlockAt(Sint64 start) {
        ++reads;
        Block* const kept = std::ranges::find(blocks, start, &Block::start);
        Block& block = kept != blocks.end() ? *kept : *std::ranges::min_element(blocks, {}, &Block::lastUsed);
        block.lastUsed = reads;
        if (kept != blocks.end())
            return block;
        block.start = start;
        block.bytes.resize(BlockBytes);
        const ssize_t got = pread(file.Number(), block.bytes.data(), block.bytes.size(), start);
        block.bytes.resize(std::max<ssize_t>(got, 0));
        return block;
    }

    FileDescriptor file;
    Sint64 size = 0;
    Sint64 position = 0;
    std::array<Block, KeptBlocks> blocks;
    long reads = 0;
};

Font OpenFont(const FontFile& file) {
    SDL_RWops* const source = FontFileReader::Open(file.path);
    Font font(source ? TTF_OpenFontIndexRW(source, /*freesrc=*/1, MeasuringSize, file.index) : nullptr, TTF_CloseFont);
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

/// One face opened once, for measuring and for drawing. Changing its size empties its caches, but what is measured is
/// kept by the lettering, and most of a screen's texts are measured before any is drawn. A second face for measuring
/// took half a megabyte more.
class SdlFonts::OpenFace {
public:
    explicit OpenFace(const FontFile& file) : font(OpenFont(file)) {}

    TTF_Font* Measuring() { return AtSize(MeasuringSize); }
    /// The width of the characters between two spaces, which keep overhanging ink out of it. Shaping is slow, and
    /// every pair of a text asks for each of its characters alone, so those widths are kept.
    int SpacedWidth(std::initializer_list<char32_t> characters) {
        const auto measure = [&] {
            std::vector<Uint16> text{' '};
            for (const char32_t character : characters)
                text.push_back(static_cast<Uint16>(character));
            text.insert(text.end(), {' ', 0});
            int pixels = 0;
            TTF_SizeUNICODE(Measuring(), text.data(), &pixels, nullptr);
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
        if (size != fontSize)
            TTF_SetFontSize(font.get(), size);
        fontSize = size;
        return font.get();
    }

private:
    /// Stands for no character between the spaces.
    static constexpr char32_t NoCharacter = ~char32_t{0};

    Font font;
    int fontSize = MeasuringSize;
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
