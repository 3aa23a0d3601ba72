#include "engine/base/Random.h"

Random::Random(uint64_t seed) : state(seed) {}

int Random::Exclusive(int bottom, int top) {
    return top <= bottom ? bottom : Inclusive(bottom, top - 1);
}

int Random::Inclusive(int bottom, int top) {
    if (top <= bottom)
        return bottom;
    // At most 2^32 choices out of 64 bits: the remainder's bias is far below anything a player could meet.
    const auto choices = static_cast<uint64_t>(int64_t{top} - bottom + 1);
    return static_cast<int>(bottom + static_cast<int64_t>(Next() % choices));
}

float Random::Between(float bottom, float top) {
    if (top <= bottom)
        return bottom;
    const double share = static_cast<double>(Next() >> 11) * 0x1p-53;
    return static_cast<float>(bottom + (static_cast<double>(top) - bottom) * share);
}

// SplitMix64. The standard library's distributions differ from one implementation to the next.
uint64_t Random::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}
