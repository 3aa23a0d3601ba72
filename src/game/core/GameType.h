#pragma once

#include "engine/base/EnumNames.h"

/// What the player is looking at: a stage, an event stage, the island or the tower.
enum class GameType { Main = 0, Event = 1, OutGame = 2, MiniGame = 3, None = 99 };
ENUM_NAMES(GameType, Main, Event, OutGame, MiniGame, None)
