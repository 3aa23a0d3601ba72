#pragma once

#include <string>
#include <string_view>

namespace Links {

/// An http, https or mailto link with no control characters. Anything else could start a program or open a file.
bool IsSafe(std::string_view link);
/// Hands a safe link to the desktop's opener, as one argument and through no shell.
bool Open(const std::string& link);

} // namespace Links
