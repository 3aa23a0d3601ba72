/*
 * Maps the linear progress of a move to its eased progress. `Eased` settles both ends itself and
 * hands the rest to a curve, directly or through `Out` or `InOut`, so the curves need not be exact
 * at 0 and 1.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Each family is written once, as its accelerating half; the other forms mirror it.
using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
// Starts at about 0.001 rather than 0, which `Eased` hides by answering 0 itself.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// Pulls back below 0 before it moves on: at 0.5 it is about -0.088. Through `Out` this becomes an
// overshoot past 1.
float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

// Runs the curve backwards and upside down: `Quad` at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve curve, float t) {
    return 1 - curve(1 - t);
}
float InOut(Curve curve, float t) {
    // Each half is the curve at double speed and half height, and they meet at 0.5. `Quad` at 0.75
    // gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    // A swing around 1 that dies away: it starts at 0 and is at about 1.35 after half a period, at
    // 0.15.
    return 1 - std::exp2(-10 * t) * std::cos(2 * Pi * t / Period);
}

/// A fall and three hops, each half as long as the one before.
float Bounce(float t) {
    // The fall takes 1 and the hops 1, 0.5 and 0.25, which add up to this.
    constexpr float Length = 2.75f;
    const float x = t * Length;
    if (x < 1)
        return x * x;
    float start = 1;
    float hop = 1;
    // Finds the hop that `x` is in: 2.2 lies in the second, which starts at 2 and lasts 0.5. The
    // lower limit keeps the last hop from being halved again.
    for (; x > start + hop && hop > 0.25f; hop /= 2)
        start += hop;
    // The product is 0 at both ends of a hop, so each one starts and lands at 1; the first dips to
    // 0.75 in its middle.
    return 1 - (x - start) * (start + hop - x);
}

} // namespace

float Eased(Ease ease, float t) {
    // Exact ends let a finished move rest on its target, and they keep the square root in `Circ`
    // within its domain.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;

    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return Out(Quart, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InExpo: return Expo(t);
    case Ease::OutExpo: return Out(Expo, t);
    case Ease::InOutExpo: return InOut(Expo, t);
    case Ease::InCirc: return Circ(t);
    case Ease::OutCirc: return Out(Circ, t);
    case Ease::InOutCirc: return InOut(Circ, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return Elastic(t);
    case Ease::OutBounce: return Bounce(t);
    }
    return t;
}
