#pragma once

#include "engine/base/Math.h"

/// Lets one piece of code serve both directions of the screen.
enum class Axis { X, Y };

constexpr Axis BothAxes[] = {Axis::X, Axis::Y};

inline float& Along(Axis axis, Vec2& vector) {
    return axis == Axis::X ? vector.x : vector.y;
}
inline float Along(Axis axis, const Vec2& vector) {
    return axis == Axis::X ? vector.x : vector.y;
}

/// What the insets take from a rectangle's width and height.
inline Vec2 Total(const Insets& insets) {
    return {insets.left + insets.right, insets.top + insets.bottom};
}
