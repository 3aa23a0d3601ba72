#pragma once

// What a save file holds around its buffer. Since the second version a header of 16 bytes comes first: a mark, the
// version, the buffer's length and its CRC-32, each four bytes, little-endian. Files of the first version are the
// bare buffer; they still load, without a check. docs/save-file.md explains the choices.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace FileHeader {

inline constexpr std::string_view Mark = "LUMP";
inline constexpr uint32_t Version = 2;
inline constexpr size_t Size = 16;

/// The file for a buffer.
std::string Wrap(std::string_view buffer);
/// The buffer in a file of either version. Nothing, with the reason in `damage`, when a header disagrees with what
/// follows it.
std::optional<std::string_view> Unwrap(std::string_view file, std::string& damage);

} // namespace FileHeader
