#pragma once

#include "engine/reactive/Reactive.h"

namespace Kestovan {
struct LumpetBasicData;
}

/// The roster's earnings bonus: the sum of each owned Lumpet's, cut down while too many open slots stand empty.
namespace Kestovan::LumpetBasicExtention {

/// The bonus that every walker carries, as of the last `CalculateLumpetStat`: 0.25 is a quarter more.
const Reactive<float>& ValueAdditive();
/// The share of the sum that counted in the last total; 1 is all of it.
float Penalty();

/// How well that many Lumpets fill the open slots: 1 is the best tier and 3 the worst.
int TierAt(int owned, int usableSlots);
/// The percentage of the sum that counts in that tier.
int TierPercent(int tier);

/// Per mille, at its owner's level.
int GetSingleLumpetValueAdditive(const LumpetBasicData& basicData);
/// The total of the current roster, per mille. It sets the penalty.
float GetLumpetValueAdditive();
/// Works the total out and publishes it.
void CalculateLumpetStat();

} // namespace Kestovan::LumpetBasicExtention
