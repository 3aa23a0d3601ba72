#pragma once

#include <string_view>

/// The game's version. Its last number is the one that a forced update compares.
std::string_view GameVersion();
