#pragma once

#include "engine/base/BigInt.h"

#include <string>

namespace UtilityInGame {

/// Fills a quest text's named placeholders, leaving out the object's name.
std::string GetChangePromiseString(std::string input, int quest_object_idx, const BigInt& quest_object_value);

// Rewards and camera moves are played by `ProjectUtility` and the camera, so these have nothing to do.
inline void GoodsGetEffect() {}
inline void PlayGoodsEffect() {}
inline void FoucusFacilityByIdx() {}

} // namespace UtilityInGame
