/*
 * Wraps text in a colour tag. Channels are clamped before scaling, so each fills exactly two hex
 * digits: 0.5 gives 80, 2 gives FF.
 */
#include "engine/draw/ColorTag.h"
#include "engine/base/Math.h"

#include <fmt/format.h>

std::string ColorCode(const Color& color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string Colored(std::string_view text, const Color& color) {
    return fmt::format("<color={}>{}</color>", ColorCode(color), text);
}
