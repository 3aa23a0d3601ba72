#include "engine/draw/Filters.h"
#include "engine/base/Math.h"
#include "engine/machine/Bitmap.h"

#include <cstring>

namespace {

constexpr int Full = 255;

/// A weighted sum of pixels.
struct Mix {
    float r = 0, g = 0, b = 0, a = 0;

    void Add(Pixel pixel, float weight) {
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        a += pixel.a * weight;
    }
    Pixel Result() const {
        // Halves round up: the sums are never negative.
        const auto byte = [](float sum) { return static_cast<uint8_t>(std::floor(sum + 0.5f)); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
};

/// A pixel's four channels as floats, worked on together. Each lane does the same arithmetic, in the same order, as a
/// single float would, so the sums come out to the bit the same.
using Lanes = float __attribute__((vector_size(16)));
using LaneBytes = uint8_t __attribute__((vector_size(4)));
using LaneInts = int32_t __attribute__((vector_size(16)));

Lanes ToLanes(const Pixel& pixel) {
    LaneBytes bytes;
    std::memcpy(&bytes, &pixel, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

Pixel ToPixel(Lanes sum) {
    // Halves round up. The sums are never negative, so cutting off the fraction takes the floor.
    const LaneBytes bytes = __builtin_convertvector(__builtin_convertvector(sum + 0.5f, LaneInts), LaneBytes);
    Pixel pixel;
    std::memcpy(&pixel, &bytes, sizeof pixel);
    return pixel;
}

/// Whole sums of a pixel's four channels.
using LaneSums = uint32_t __attribute__((vector_size(16)));

/// `AverageAndTurn` without reach, where each new pixel covers `1 << Shift` whole old ones. Each weight is then a
/// power of two and every sum above is exact, so whole numbers give the same result.
template <int Shift>
Bitmap AverageWholeAndTurn(const Bitmap& source, int width) {
    constexpr int Covered = 1 << Shift;
    constexpr uint32_t Half = Covered / 2;
    constexpr int Band = 16;
    Bitmap turned(source.height, width);
    for (int top = 0; top < source.height; top += Band) {
        const int bottom = std::min(source.height, top + Band);
        for (int x = 0; x < width; ++x) {
            for (int y = top; y < bottom; ++y) {
                const Pixel* const pixels = &source.At(x * Covered, y);
                LaneSums sum{};
                for (int column = 0; column < Covered; ++column) {
                    LaneBytes bytes;
                    std::memcpy(&bytes, pixels + column, sizeof bytes);
                    sum += __builtin_convertvector(bytes, LaneSums);
                }
                const LaneBytes rounded = __builtin_convertvector((sum + Half) >> Shift, LaneBytes);
                std::memcpy(&turned.At(y, x), &rounded, sizeof rounded);
            }
        }
    }
    return turned;
}

/// Makes rows of `width` pixels, each the average of the old ones within `reach` of its place, and lays them down as
/// columns: doing it twice filters both ways and turns the picture back.
Bitmap AverageAndTurn(const Bitmap& source, int width, double reach) {
    // Glyphs are drawn four times too large, and most pictures are baked at twice the size at which they are drawn.
    if (reach == 0 && width == source.width)
        return AverageWholeAndTurn<0>(source, width);
    if (reach == 0 && width * 2 == source.width)
        return AverageWholeAndTurn<1>(source, width);
    if (reach == 0 && width * 4 == source.width)
        return AverageWholeAndTurn<2>(source, width);

    // Where each new pixel's old ones start, and the weights of as many of them as it takes.
    std::vector<int> firsts(width);
    std::vector<size_t> ends(width);
    std::vector<float> weights;
    const double step = static_cast<double>(source.width) / width;
    for (int x = 0; x < width; ++x) {
        const double from = std::max(0.0, x * step - reach);
        const double to = std::min<double>(source.width, (x + 1) * step + reach);
        firsts[x] = static_cast<int>(from);
        for (int column = firsts[x]; column < to; ++column)
            weights.push_back((std::min(to, column + 1.0) - std::max<double>(from, column)) / (to - from));
        ends[x] = weights.size();
    }

    // A band of old rows is read while it is in the cache, and each new column is written a cache line at a time.
    constexpr int Band = 16;
    Bitmap turned(source.height, width);
    for (int top = 0; top < source.height; top += Band) {
        const int bottom = std::min(source.height, top + Band);
        for (int x = 0; x < width; ++x) {
            const float* const first = weights.data() + (x == 0 ? 0 : ends[x - 1]);
            const float* const last = weights.data() + ends[x];
            for (int y = top; y < bottom; ++y) {
                const Pixel* pixel = &source.At(firsts[x], y);
                Lanes sum{};
                for (const float* weight = first; weight != last; ++weight)
                    sum += ToLanes(*pixel++) * *weight;
                turned.At(y, x) = ToPixel(sum);
            }
        }
    }
    return turned;
}

} // namespace

namespace Filters {

Pixel ToPixel(Color color) {
    const float alpha = Clamp01(color.a) * Full;
    const auto byte = [&](float channel) { return static_cast<uint8_t>(std::floor(Clamp01(channel) * alpha + 0.5f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Pixel Greyed(Pixel pixel) {
    const auto luma = static_cast<uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    return {luma, luma, luma, pixel.a};
}

Bitmap Resized(const Bitmap& source, int width, int height) {
    if (width == source.width && height == source.height)
        return source;
    return AverageAndTurn(AverageAndTurn(source, width, 0), height, 0);
}

Bitmap Framed(const Bitmap& source, int x, int y, int width, int height) {
    Bitmap framed(width, height);
    for (int row = 0; row < source.height; ++row)
        std::copy_n(&source.At(0, row), source.width, &framed.At(x, y + row));
    return framed;
}

Bitmap Extruded(const Bitmap& source) {
    Bitmap padded = Framed(source, 1, 1, source.width + 2, source.height + 2);
    for (int y = 1; y <= source.height; ++y) {
        padded.At(0, y) = padded.At(1, y);
        padded.At(source.width + 1, y) = padded.At(source.width, y);
    }
    std::copy_n(&padded.At(0, 1), padded.width, &padded.At(0, 0));
    std::copy_n(&padded.At(0, source.height), padded.width, &padded.At(0, source.height + 1));
    return padded;
}

int SpreadMargin(float radius) {
    return static_cast<int>(std::ceil(radius));
}

Bitmap Spread(const Bitmap& source, float radius, Color color) {
    // Shadows and glows are not part of a shape.
    constexpr int FaintestAlpha = 64;

    const int margin = SpreadMargin(radius);
    const int side = 2 * margin + 1;
    std::vector<int> reach;
    for (int y = -margin; y <= margin; ++y)
        for (int x = -margin; x <= margin; ++x)
            reach.push_back(RoundToInt((radius - std::hypot(x, y)) * Full));

    // A solid pixel amid solid ones adds nothing to a place that its neighbour on the way there does not add as well,
    // since the reach only falls with the distance. Only its own place needs it.
    const auto isInside = [&](int x, int y) {
        if (x == 0 || y == 0 || x == source.width - 1 || y == source.height - 1)
            return false;
        for (int row = y - 1; row <= y + 1; ++row)
            for (int column = x - 1; column <= x + 1; ++column)
                if (source.At(column, row).a != Full)
                    return false;
        return true;
    };

    // A pixel's alpha tells how far across it the edge lies, which keeps the grown edge smooth.
    Bitmap spread(source.width + 2 * margin, source.height + 2 * margin);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const int alpha = source.At(x, y).a;
            if (alpha == Full && isInside(x, y)) {
                spread.At(x + margin, y + margin).a = Full;
                continue;
            }
            for (int row = 0; alpha >= FaintestAlpha && row < side; ++row) {
                Pixel* const target = &spread.At(x, y + row);
                for (int column = 0; column < side; ++column)
                    target[column].a = std::clamp<int>(reach[row * side + column] + alpha, target[column].a, Full);
            }
        }
    }
    for (Pixel& pixel : spread.pixels)
        pixel = ToPixel(color.WithAlpha(color.a * pixel.a / Full));
    return spread;
}

Bitmap Rimmed(const Bitmap& source, float radius, Color color) {
    const int margin = SpreadMargin(radius);
    Bitmap rimmed = Spread(source, radius, color);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            Pixel& below = rimmed.At(x + margin, y + margin);
            Mix mix;
            mix.Add(source.At(x, y), 1);
            mix.Add(below, 1 - mix.a / Full);
            below = mix.Result();
        }
    }
    return rimmed;
}

Bitmap Blurred(Bitmap picture, int radius) {
    // Three box filters each way come close to a Gaussian one.
    constexpr int Passes = 6;
    for (int pass = 0; pass < Passes; ++pass)
        picture = AverageAndTurn(picture, picture.width, radius);
    return picture;
}

} // namespace Filters
