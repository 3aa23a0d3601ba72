#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

namespace Kestovan {

/// A `Define` name that the game reads, and the values that its rules can take.
struct RequiredDefine {
    std::string_view name;
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
    /// The tables have as many rows as this counts, so only they can change it.
    bool countsRows = false;
    /// What the value is shown in: a whole number of these.
    int step = 1;

    bool Takes(int64_t value) const { return value >= lowest && value <= highest && value % step == 0; }
};

/// Every `Define` name that the game reads. A missing one stops the start, not some feature hours into play.
std::span<const RequiredDefine> RequiredDefines();
/// The limits of that name, or nothing when the game does not read it.
const RequiredDefine* FindRequiredDefine(std::string_view name);

} // namespace Kestovan
