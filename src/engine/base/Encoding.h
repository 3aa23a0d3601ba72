#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
/// Nothing for a text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);
/// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
