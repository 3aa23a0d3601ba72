#pragma once

#include "engine/machine/Bitmap.h"

#include <filesystem>
#include <optional>

/// A PNG file's pixels as 8-bit RGBA with straight alpha, whatever its own form; none when it is missing, is not a
/// PNG or is damaged.
///
/// The checksum of the compressed stream as a whole is not worked out: each chunk's own checksum is checked, and those
/// cover every compressed byte. The rest of the file is checked as usual.
std::optional<Bitmap> ReadPng(const std::filesystem::path& file);
/// Writes the pixels, 8-bit RGBA with straight alpha, as a PNG file. False when the file cannot be written.
[[nodiscard]] bool WritePng(const std::filesystem::path& file, const Bitmap& bitmap);
