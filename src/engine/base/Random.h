#pragma once

#include <cstdint>
#include <utility>

/// A seeded random source that gives the same numbers on every machine. An empty range gives its bottom.
class Random {
public:
    explicit Random(uint64_t seed);

    /// From `bottom` up to but not including `top`.
    int Exclusive(int bottom, int top);
    /// From `bottom` to `top`, both included.
    int Inclusive(int bottom, int top);
    /// From `bottom` to `top`, evenly spread.
    float Between(float bottom, float top);

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
            std::swap(list[last], list[Inclusive(0, last)]);
    }

private:
    uint64_t Next();

    uint64_t state;
};

/// The running game's source for its rules. Defined with the engine, which is given the seed.
Random& Dice();
/// A second source for what only decorates (sparks, shakes), so that art changes never change a run.
Random& Flair();
