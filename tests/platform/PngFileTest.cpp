/*
 * Checks the PNG reader and writer against other libraries instead of against each other, so that
 * a mistake shared by both cannot cancel out. Files made by libpng are read by ReadPng and by
 * SDL_image and compared, and files made by WritePng are read back through SDL_image. The noise
 * comes from fixed seeds, so a failure can be repeated.
 */
#include "platform/PngFile.h"

#include "engine/machine/Bitmap.h"
#include "platform/TemporaryFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace {

/// What SDL's own reader makes of the file, in the same order of bytes.
std::optional<Bitmap> ReadWithSdl(const fs::path& file) {
    SDL_Surface* const loaded = IMG_Load(file.c_str());
    if (!loaded)
        return std::nullopt;
    // This format means red, green, blue, alpha in memory order on any byte order of the machine,
    // which is what the raw copy into Pixel relies on.
    SDL_Surface* const converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Bitmap bitmap(converted->w, converted->h);
    // Copied row by row, because a surface's pitch may include padding after the pixels of a row.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(converted->pixels) + y * converted->pitch,
                    bitmap.width * sizeof(Pixel));
    SDL_FreeSurface(converted);
    return bitmap;
}

/// A picture of noise in one of the forms that a PNG file can take.
fs::path WriteNoise(const fs::path& file, png_uint_32 format) {
    std::mt19937 noise(format);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 13;
    image.height = 7;
    image.format = format;
    // In a palette form the pixels are indices into this table. In the other forms the count stays
    // 0 and the table below is empty.
    if (format & PNG_FORMAT_FLAG_COLORMAP)
        image.colormap_entries = 16;
    std::vector<png_byte> colors(PNG_IMAGE_COLORMAP_SIZE(image));
    for (png_byte& byte : colors)
        byte = static_cast<png_byte>(noise());
    // The size is in bytes, so the linear form, with four samples of two bytes, gets 13 * 7 * 8 =
    // 728 of them, and a palette form 91.
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    // Indices must stay below the 16 palette entries; colour samples may take any value.
    for (png_byte& byte : pixels)
        byte = static_cast<png_byte>(format & PNG_FORMAT_FLAG_COLORMAP ? noise() % 16 : noise());
    // The first 0 keeps 16-bit samples from being reduced to 8 bits, and the second says that the
    // rows are tightly packed.
    EXPECT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, colors.data())) << image.message;
    return file;
}

TEST(PngFile, EveryFormReadsAsSdlReadsIt) {
    const TemporaryFolder folder;
    const png_uint_32 formats[] = {
        PNG_FORMAT_GRAY,         PNG_FORMAT_GA,           PNG_FORMAT_RGB, PNG_FORMAT_RGBA, PNG_FORMAT_LINEAR_RGB_ALPHA,
        PNG_FORMAT_RGB_COLORMAP, PNG_FORMAT_RGBA_COLORMAP};
    for (const png_uint_32 format : formats) {
        const fs::path file = WriteNoise(folder.Path() / (std::to_string(format) + ".png"), format);
        const std::optional<Bitmap> ours = ReadPng(file);
        const std::optional<Bitmap> sdl = ReadWithSdl(file);
        ASSERT_TRUE(ours && sdl) << format;
        EXPECT_EQ(ours->width, 13);
        EXPECT_EQ(ours->height, 7);
        EXPECT_TRUE(ours->pixels == sdl->pixels) << format;
    }
}

TEST(PngFile, AMissingDamagedOrOtherFileIsNone) {
    const TemporaryFolder folder;
    const fs::path good = WriteNoise(folder.Path() / "good.png", PNG_FORMAT_RGBA);
    std::ifstream reading(good, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(reading), {}};
    // Without this, the refusals below could come from a reader that refuses everything.
    ASSERT_TRUE(ReadPng(good));

    const auto write = [&](const std::string& name, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the content is on file
        // before the path is handed out.
        std::ofstream(folder.Path() / name, std::ios::binary) << content;
        return folder.Path() / name;
    };
    std::string flipped = bytes;
    // The file ends with a 12-byte IEND chunk, and before it stands the 4-byte checksum of the
    // image data. Twenty bytes from the end is therefore inside the data: the length is right, but
    // the checksum no longer matches.
    flipped[bytes.size() - 20] ^= 0x10;
    // Sixty bytes keep the 8-byte signature and the 25-byte header chunk whole, so the cut shows
    // only further in.
    for (const fs::path& file :
         {folder.Path() / "missing.png", write("text.png", "not a picture"), write("short.png", bytes.substr(0, 60)),
          write("flipped.png", flipped), write("empty.png", "")})
        EXPECT_FALSE(ReadPng(file)) << file.filename();
}

TEST(PngFile, WhatIsWrittenReadsBackAsItWasAndAFolderThatIsNotThereIsRefused) {
    const TemporaryFolder folder;
    Bitmap picture(5, 3);
    std::mt19937 noise(7);
    // Braces evaluate their values from left to right, so the seed gives the same picture
    // everywhere.
    for (Pixel& pixel : picture.pixels)
        pixel = {static_cast<uint8_t>(noise()), static_cast<uint8_t>(noise()), static_cast<uint8_t>(noise()),
                 static_cast<uint8_t>(noise())};
    ASSERT_TRUE(WritePng(folder.Path() / "noise.png", picture));
    const std::optional<Bitmap> read = ReadWithSdl(folder.Path() / "noise.png");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 5);
    EXPECT_EQ(read->height, 3);
    EXPECT_TRUE(read->pixels == picture.pixels);
    EXPECT_FALSE(WritePng(folder.Path() / "missing" / "noise.png", picture));
}

} // namespace
