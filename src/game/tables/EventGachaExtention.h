#pragma once

#include "engine/base/BigInt.h"

namespace Kestovan::EventGachaExtention {

/// The roulette facility's highest level.
int GetMaxLevel();
/// The coins that a spin costs at a level, after `runCount` spins.
BigInt GetGachaPrice(int level, int runCount);
/// The price of the player's next spin.
BigInt GetGachaPrice();

} // namespace Kestovan::EventGachaExtention
