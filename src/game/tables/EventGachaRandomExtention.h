#pragma once

#include "engine/base/Random.h"

namespace Kestovan::EventGachaRandomExtention {

/// Draws one slot of a roulette wheel by weight and gives its `order`; 0 when the wheel has no weight.
int GetRandomReward(int groupIdx, Random& random = Dice());

} // namespace Kestovan::EventGachaRandomExtention
