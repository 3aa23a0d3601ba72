#pragma once

#include <optional>
#include <vector>

// A facility works by itself once its managers' ability reaches what the tables ask of it. Ability is counted in
// whole points: a manager who adds 35% of speed gives 35.

namespace ProjectUtility {

/// Also writes the answer to the record's `AutoProperty`, which fever time only lets rise.
bool IsAutoFacility(int facilityIdx, int facilityFloor);
/// A `level` below 1 is the roulette's own. Writes its `AutoProperty`, unless `next` asks for a forecast.
bool IsAutoRoulette(int level, bool next);
/// The answer at that level (below 1: its own), and with those managers in place of the seated ones. Writes nothing.
bool ForeseeIsAutoFacility(int facilityIdx, int facilityFloor, int level,
                           const std::optional<std::vector<int>>& managers = std::nullopt);

} // namespace ProjectUtility
