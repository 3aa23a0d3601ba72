/*
 * Builds texts from patterns and numbers, and takes texts apart again. A `FormatArgument` becomes
 * text when it is constructed, so `FormatList` only pastes strings together. `FormatPercent` and
 * `FormatTrimmed` both go through `FormatFixed` and so share its rounding. Placeholder positions
 * and the public number parsers share `ParseWhole`.
 */
#include "engine/base/Format.h"

#include "engine/base/BigInt.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace {

// Requires the number to fill the text: "12px", " 12", "+12", an empty text and a value out of
// range all give nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

FormatArgument::FormatArgument(float value) : text(fmt::format("{}", value)) {}

FormatArgument::FormatArgument(double value) : text(fmt::format("{}", value)) {}

FormatArgument::FormatArgument(const BigInt& value) : text(value.ToString()) {}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    // The pattern shrinks from the front and arguments go straight to the result, so braces inside
    // an argument are never expanded.
    for (size_t open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{')) {
        const size_t close = pattern.find('}', open);
        if (close == std::string_view::npos)
            break;
        const auto position = ParseWhole<size_t>(pattern.substr(open + 1, close - open - 1));
        if (position && *position < arguments.size()) {
            result.append(pattern.substr(0, open)).append(arguments.begin()[*position].text);
            pattern.remove_prefix(close + 1);
        } else {
            // Steps past the one brace only, so a placeholder further in is still found: "{a{0}}"
            // with "x" gives "{ax}".
            result.append(pattern.substr(0, open + 1));
            pattern.remove_prefix(open + 1);
        }
    }
    return result.append(pattern);
}

std::string FormatPercent(double share, int decimals) {
    return FormatFixed(share * 100, decimals) + '%';
}

std::string FormatFixed(double value, int decimals) {
    // A value halfway between two figures goes to the one further from zero, as people round: 12.5 reads 13.
    const double scale = std::pow(10.0, decimals);
    // Left to itself, fmt takes an exact half to the even digit, 12.5 to 12. Infinity and
    // not-a-number fail this test and pass through unchanged.
    if (const double scaled = value * scale; scaled - std::floor(scaled) == 0.5)
        value = std::round(scaled) / scale;
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // A small negative value rounds to zero, and "-0" is no figure to show a player.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string FormatTrimmed(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    // Without a point the zeros are significant: "100" would be cut to "1".
    if (text.find('.') == std::string::npos)
        return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` matches everywhere, so the loop below would never end.
    if (from.empty())
        return text;
    // Resumes after the inserted text, so replacing "a" with "aa" terminates.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Empty pieces are kept: "a,,b," gives "a", "", "b" and "".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i)
        text.append(i > 0 ? separator : "").append(pieces[i]);
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseWhole<float>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}
