#pragma once

#include <string>

class PlayerProgress;

/// Whether the main set's list of walking Lumpets goes into the file.
enum class MainWalkers { Store, LeaveOut };

/// The bytes of the save file for `progress`. Needs no running game.
std::string EncodeSave(const PlayerProgress& progress, MainWalkers walkers = MainWalkers::Store);
