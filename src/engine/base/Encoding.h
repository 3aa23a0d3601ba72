#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
/// Nothing for a text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);
/// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
/// The CRC-32 of Ethernet and of zip files. It finds every change of up to 32 bits in a row, so any single one.
uint32_t Crc32(std::string_view bytes);
