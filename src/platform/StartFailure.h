#pragma once

#include <stdexcept>

/// The machine cannot run the game. The message is a sentence for the player.
class StartFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
