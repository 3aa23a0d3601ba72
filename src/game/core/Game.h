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
/// Start-up has finished. The first scene may still be loading behind the curtain.
bool IsGameReady();
/// The first screen stands: start-up has finished, the first scene has been entered, nothing asked for is still
/// loading, and the curtain is down or on its way out. Once up, it stays up.
bool IsFirstScreenUp();
/// The start-up is on its way to the first screen: it has neither got there, nor failed, nor stopped at a message.
bool IsGameStarting();
/// What stopped the start-up, if bad content did. The save file has not been touched then.
std::optional<std::string> GameStartFailure();
