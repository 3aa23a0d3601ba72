#pragma once

// How a program starts the game: build an `Engine` on a machine, call `StartGame`, and step the engine.

#include <optional>
#include <string>

struct GameOptions {
    /// The game destroys the developers' cheat window at start; tools may keep it.
    bool keepCheatWindow = false;
};

/// Loads the first scene into the current engine. Start-up takes the next few frames.
void StartGame(GameOptions options = {});
/// Start-up has finished.
bool IsGameReady();
/// What stopped the start-up, if bad content did. The save file has not been touched then.
std::optional<std::string> GameStartFailure();
