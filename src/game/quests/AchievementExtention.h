#pragma once

#include <string>

namespace Kestovan {

struct AchievementData;

namespace AchievementExtention {

/// The name of its sprite among the dynamic ones.
std::string GetTagrgetIconString(const AchievementData& row);
/// The currency, grade or facility that it counts, in the player's language.
std::string GetTargetNameString(const AchievementData& row);

} // namespace AchievementExtention
} // namespace Kestovan
