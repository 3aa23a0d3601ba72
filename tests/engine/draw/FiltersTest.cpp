/*
 * Checks the shrinking of bitmaps by exact pixel values. One test enlarges noise into uniform
 * blocks and expects the noise back, and the other shrinks single rows to one pixel and compares
 * it with a rounded average.
 */
#include "engine/draw/Filters.h"
#include "engine/machine/Bitmap.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// Each pixel of `picture` as a block of `across` by `down` pixels.
Bitmap Blown(const Bitmap& picture, int across, int down) {
    // Integer division maps a whole block to one source pixel: with across = 3, columns 0 to 2
    // read column 0.
    Bitmap blown(picture.width * across, picture.height * down);
    for (int y = 0; y < blown.height; ++y)
        for (int x = 0; x < blown.width; ++x)
            blown.At(x, y) = picture.At(x / across, y / down);
    return blown;
}

TEST(Filters, ShrinkingBlocksOfOnePixelGivesThatPixelBack) {
    std::mt19937 noise(3);
    // Taller than the rows that are read together, and not a multiple of them.
    Bitmap picture(9, 37);
    for (Pixel& pixel : picture.pixels)
        pixel = {static_cast<uint8_t>(noise()), static_cast<uint8_t>(noise()), static_cast<uint8_t>(noise()),
                 static_cast<uint8_t>(noise())};
    // Blocks of 8 by 16 turn the 9 by 37 picture into 72 by 592 before it is shrunk again.
    for (const auto [across, down] : {std::pair{1, 2}, {2, 2}, {4, 4}, {2, 4}, {3, 3}, {5, 1}, {8, 16}}) {
        const Bitmap shrunk = Filters::Resized(Blown(picture, across, down), picture.width, picture.height);
        EXPECT_TRUE(shrunk.pixels == picture.pixels) << across << " by " << down;
    }
}

TEST(Filters, AShrunkPixelIsTheAverageWithHalvesRoundedUp) {
    struct Case {
        std::vector<uint8_t> row;
        uint8_t average;
    };
    // 0.5 rounds up to 1 and 0.25 down to 0, 61 / 3 = 20.33 gives 20, and 254.5 reaches 255
    // without wrapping.
    for (const Case& shrinking : {Case{{0, 1}, 1}, Case{{0, 0, 0, 1}, 0}, Case{{0, 0, 1, 1}, 1}, Case{{0, 0, 0, 2}, 1},
                                  Case{{10, 20, 31}, 20}, Case{{255, 254}, 255}}) {
        Bitmap row(static_cast<int>(shrinking.row.size()), 1);
        for (size_t x = 0; x < shrinking.row.size(); ++x)
            row.pixels[x] = {shrinking.row[x], 0, 0, shrinking.row[x]};
        const Bitmap shrunk = Filters::Resized(row, 1, 1);
        EXPECT_EQ(shrunk.pixels[0], (Pixel{shrinking.average, 0, 0, shrinking.average})) << shrinking.row.size();
    }
}

} // namespace
