#pragma once

// What a locked button says when it is tapped: the condition that opens it, in the player's words.

#include "game/core/Config.h"

#include <string>

namespace ProjectUtility {

/// "Opens at stage 4.", the quest to finish on this stage, or "Coming soon!" for a feature that no stage opens.
std::string ContentsOpenHint(Config::ContentsOpenType opentype);
/// "Opens at stage 2.", or "Coming soon!" past the last stage.
std::string StageOpenHint(int stage);

} // namespace ProjectUtility
