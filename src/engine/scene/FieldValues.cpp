/*
 * Turns the text of template attributes into typed values. Each ParseValue overload returns false
 * for text it cannot read, which makes the field binder fail the load. Compound values are split
 * into words and their numbers go through the float overload, so a change there reaches vectors,
 * insets, opacities and font sizes.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Expressions.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/scene/Fields.h"

#include <charconv>

namespace {

std::optional<Color> ParseHexColor(std::string_view digits) {
    constexpr size_t Opaque = 6, WithAlpha = 8;
    uint32_t bits = 0;
    const char* const begin = digits.data();
    const char* const end = begin + digits.size();
    // The parse must reach the end: "12345G" has the right length but stops at the G and is
    // refused.
    if ((digits.size() != Opaque && digits.size() != WithAlpha) || std::from_chars(begin, end, bits, 16).ptr != end)
        return std::nullopt;
    if (digits.size() == Opaque)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

// The words are views into `text` and must not outlive it.
std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view Spaces = " \t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(Spaces); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(Spaces, start);
        // For the last word `end` is npos; substr cuts the oversized length to what is left, and
        // the next search from npos ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Spaces, end);
    }
    return words;
}

bool ParseValue(std::string_view text, bool& value) {
    // Unlike the number overloads, this one overwrites `value` with false even when the text is
    // refused.
    value = text == "true" || text == "1";
    return value || text == "false" || text == "0";
}

bool ParseValue(std::string_view text, int& value) {
    const std::optional<double> sum = EvaluateSum(text);
    // The sum is used only if conversion to an int leaves it unchanged. A result of 2.5 equals no
    // int, so the text then goes to ParseInt.
    const std::optional<int> number = sum && *sum == Saturate(*sum) ? Saturate(*sum) : ParseInt(text);
    value = number.value_or(value);
    return number.has_value();
}

bool ParseValue(std::string_view text, float& value) {
    const std::optional<double> sum = EvaluateSum(text);
    const std::optional<float> number = sum ? static_cast<float>(*sum) : ParseFloat(text);
    value = number.value_or(value);
    return number.has_value();
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, AssetKey& value) {
    value.assign(text);
    // Empty text means no asset and passes without a lookup.
    return text.empty() || Assets::Exists(text);
}

bool ParseValue(std::string_view text, Vec2& value) {
    std::vector<float> numbers;
    if (!ParseValue(text, numbers) || numbers.empty() || numbers.size() > 2)
        return false;
    // With one number, front and back are the same element: "3" gives 3 and 3, "3 5" gives 3 and
    // 5.
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ParseValue(std::string_view text, Insets& value) {
    std::vector<float> numbers;
    if (!ParseValue(text, numbers))
        return false;
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4)
        return false;
    // The remainder repeats a short list: "4 8" picks elements 0, 1, 0, 1 and gives 4, 8, 4, 8.
    // Three numbers were refused above.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
    return true;
}

bool ParseValue(std::string_view text, Color& value) {
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.empty() || words.size() > 2)
        return false;
    const std::optional<Color> color =
        words[0].starts_with('#') ? ParseHexColor(words[0].substr(1)) : Assets::NamedColor(words[0]);
    float opacity = 1;
    if (!color || (words.size() == 2 && !ParseValue(words[1], opacity)))
        return false;
    // The opacity scales the colour's own alpha instead of replacing it: alpha 0.5 with opacity
    // 0.5 gives 0.25.
    value = color->WithAlpha(color->a * opacity);
    return true;
}

bool ParseValue(std::string_view text, FontSize& value) {
    // A number is tried first. When that fails `pixels` is unchanged, so an unknown step name
    // leaves the old size too.
    if (ParseValue(text, value.pixels))
        return true;
    const std::optional<float> step = Assets::NamedFontSize(text);
    value.pixels = step.value_or(value.pixels);
    return step.has_value();
}

bool ParseValue(std::string_view text, Sprite& value) {
    value = text.empty() ? Sprite() : Sprite::Find(text);
    return text.empty() || value;
}
