#pragma once

#include "engine/motion/AnimatedProperty.h"
#include "engine/motion/Ease.h"

#include <vector>

/// The values of one property over time, written "0: 0.6 | 0.2: 1.1 OutQuad | 0.3: 1".
struct Keyframes {
    struct Key {
        float seconds = 0;
        AnimatedProperty::Value value;
        /// Shapes the move that arrives at this key.
        Ease ease = Ease::Linear;
    };

    // These two say how the keys are read, so they are set first.
    AnimatedProperty::Kind property = AnimatedProperty::Kind::Offset;
    Ease ease = Ease::Linear;
    std::vector<Key> keys;

    /// The first and last values hold outside the keys. There must be at least one.
    AnimatedProperty::Value At(float seconds) const;
};

bool ParseValue(std::string_view text, Keyframes& frames);
