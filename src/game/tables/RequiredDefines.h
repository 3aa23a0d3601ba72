#pragma once

#include <span>
#include <string_view>

namespace Kestovan {

/// The `Define` names that the game reads. A missing one stops the start, not some feature hours into play.
std::span<const std::string_view> RequiredDefines();

} // namespace Kestovan
