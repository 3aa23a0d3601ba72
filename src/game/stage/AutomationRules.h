#pragma once

#include <optional>
#include <span>
#include <vector>

// A facility works by itself once its managers' ability reaches what the tables ask of it. Ability is counted in
// whole points: a manager who adds 35% of speed gives 35.

namespace ProjectUtility {

/// What those managers would give there, set bonus included. One that is not owned counts only towards the set.
int GetAutoAbility(int facilityIdx, std::span<const int> managers);
/// The main game asks by floor and an event by level; 0 where the tables ask nothing.
int GetAutoRequirement(int facilityIdx, int facilityFloor, int level);

/// Also writes the answer to the record's `AutoProperty`, which fever time only lets rise.
bool IsAutoFacility(int facilityIdx, int facilityFloor);
/// A `level` below 1 is the roulette's own. Writes its `AutoProperty`, unless `next` asks for a forecast.
bool IsAutoRoulette(int level, bool next);
/// The answer at that level (below 1: its own), and with those managers in place of the seated ones. Writes nothing.
bool ForeseeIsAutoFacility(int facilityIdx, int facilityFloor, int level,
                           const std::optional<std::vector<int>>& managers = std::nullopt);

} // namespace ProjectUtility
