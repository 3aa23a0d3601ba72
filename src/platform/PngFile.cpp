/*
 * Reads and writes PNG files through libpng. Reading takes the whole file into memory, checks the
 * signature and lets `Decode` write rows straight into the bitmap; an error inside libpng calls
 * `Fail`, which jumps back into `Decode`. Writing uses libpng's simplified interface, which needs
 * no such jump here.
 */
#include "platform/PngFile.h"
#include "engine/machine/Bitmap.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace {

struct Source {
    const std::vector<char>& bytes;
    size_t read = 0;
};

void ReadBytes(png_structp png, png_bytep into, size_t count) {
    Source& source = *static_cast<Source*>(png_get_io_ptr(png));
    // `read` never passes the size, so the subtraction cannot wrap; adding `count` to `read`
    // instead could overflow.
    if (count > source.bytes.size() - source.read)
        png_error(png, "the file ends early");
    std::memcpy(into, source.bytes.data() + source.read, count);
    source.read += count;
}

[[noreturn]] void Fail(png_structp png, png_const_charp /*message*/) {
    // libpng does not expect its error handler to return. The 1 makes `setjmp` in `Decode` return
    // a second time, now as a failure.
    png_longjmp(png, 1);
}

void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

/// A damaged file jumps from within libpng back to the start of this, so it holds nothing that would need to be
/// destroyed; what it makes is the caller's.
bool Decode(png_structp png, png_infop info, Source& source, Bitmap& bitmap, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &source, ReadBytes);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);

    // Any form becomes 8-bit RGBA.
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    // Only pictures without alpha get this byte, which makes them opaque; transparency from a
    // palette has already become alpha through `png_set_expand`.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Far more than any picture of the game, and little enough to hold.
    constexpr png_uint_32 MostPixels = 1 << 26;
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Dividing avoids a product that could overflow: at a width of 8192, up to 8192 rows pass.
    // Zero is tested first because it is the divisor. The row size must match exactly, since
    // libpng writes whole rows into the bitmap's memory.
    if (width == 0 || height > MostPixels / width || png_get_rowbytes(png, info) != width * sizeof(Pixel))
        return false;

    bitmap = Bitmap(static_cast<int>(width), static_cast<int>(height));
    rows.resize(height);
    // The rows point into the bitmap's own pixels, so it must not be resized or replaced until the
    // picture is read.
    for (int y = 0; y < bitmap.height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(&bitmap.At(0, y));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

} // namespace

std::optional<Bitmap> ReadPng(const std::filesystem::path& file) {
    std::error_code unreadable;
    const uintmax_t size = std::filesystem::file_size(file, unreadable);
    std::ifstream stream(file, std::ios::binary);
    // Must come before the buffer is made: after an error `file_size` returns the largest value of
    // its type.
    if (unreadable || !stream)
        return std::nullopt;
    std::vector<char> bytes(size);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    constexpr size_t SignatureBytes = 8;
    if (bytes.size() < SignatureBytes ||
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, SignatureBytes))
        return std::nullopt;

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Source source{bytes};
    Bitmap bitmap;
    std::vector<png_bytep> rows;
    const bool decoded = info && Decode(png, info, source, bitmap, rows);
    // Reached after success and failure alike, and accepts null for whatever could not be created.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded)
        return std::nullopt;
    return bitmap;
}

bool WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    // The stride of 0 means that rows follow each other without gaps.
    const bool written = png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}
