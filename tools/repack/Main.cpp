// Rewrites a baked picture in the form that the game decodes fastest for its size: 8-bit RGBA rows, none of them
// filtered, deflated at the quickest level. Our drawings are flat, so this is even a little smaller than what the
// drawing program writes, and it decodes in about half the time.
//
//     repack PICTURE   (rewritten in place; the pixels stay exactly the same)

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void Put32(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

int Fail(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), reason.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: repack PICTURE\n");
        return 2;
    }
    const std::string file = argv[1];
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> read(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!read)
        return Fail(file, IMG_GetError());
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!picture)
        return Fail(file, SDL_GetError());

    const size_t rowBytes = static_cast<size_t>(picture->w) * 4;
    Bytes rows;
    rows.reserve((rowBytes + 1) * static_cast<size_t>(picture->h));
    for (int y = 0; y < picture->h; ++y) {
        rows.push_back(0); // no filter
        const auto* const row = static_cast<const unsigned char*>(picture->pixels) + ptrdiff_t(y) * picture->pitch;
        rows.insert(rows.end(), row, row + rowBytes);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK)
        return Fail(file, "cannot be deflated");
    packed.resize(packedSize);

    Bytes header;
    Put32(header, static_cast<uint32_t>(picture->w));
    Put32(header, static_cast<uint32_t>(picture->h));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflated, the usual filter set, not interlaced
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});

    const std::string partial = file + ".part";
    {
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        if (!stream.flush())
            return Fail(partial, "cannot be written");
    }
    std::error_code failed;
    std::filesystem::rename(partial, file, failed);
    if (failed)
        return Fail(file, failed.message());
    return 0;
}
