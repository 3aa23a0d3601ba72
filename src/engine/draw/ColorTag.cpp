#include "engine/draw/ColorTag.h"

#include <fmt/format.h>

std::string Colored(std::string_view text, const Color& color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}
