#pragma once

// Plane geometry and number helpers. Y is up, and angles are degrees counter-clockwise.

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// The same direction at length 1; zero stays zero.
    Vec2 Normalized() const { return *this == Vec2{} ? *this : *this / Length(); }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    bool operator==(const Rect&) const = default;
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    /// The least rectangle that holds both.
    Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
};

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Channels run from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// Scale, rotation and translation as one matrix: a point goes to `xAxis * x + yAxis * y + origin`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        constexpr float RadiansPerDegree = 0.017453292f;
        const float cosine = std::cos(degrees * RadiansPerDegree);
        const float sine = std::sin(degrees * RadiansPerDegree);
        return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
    }

    Vec2 Turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 Apply(Vec2 point) const { return Turn(point) + origin; }
    /// The upright box around the transformed corners of `rect`.
    Rect Apply(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
        const Vec2 center = Apply(rect.Center());
        return {center - reach, center + reach};
    }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const { return {Turn(inner.xAxis), Turn(inner.yAxis), Apply(inner.origin)}; }
    /// A transform of zero scale has no inverse; it gives one that sends every point to the origin.
    Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0)
            return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Turn(origin);
        return inverse;
    }
};

/// Not-a-number counts as 0, so that a ratio of 0 / 0 never reaches a widget.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// `t` is not clamped, so eases may overshoot.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Narrows to `To`, cutting any fraction and stopping at the type's limits. Not-a-number gives 0.
template <std::integral To = int, class From>
To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (std::isnan(value))
            return 0;
        if (value >= static_cast<From>(Limits::max()))
            return Limits::max();
        return value <= static_cast<From>(Limits::min()) ? Limits::min() : static_cast<To>(value);
    } else {
        if (std::cmp_greater(value, Limits::max()))
            return Limits::max();
        return std::cmp_less(value, Limits::min()) ? Limits::min() : static_cast<To>(value);
    }
}

/// Rounds to the nearest whole number, halves to even.
inline int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

/// A container's size as the `int` that the game's rules count in.
template <class Container>
int Count(const Container& container) {
    return static_cast<int>(container.size());
}
