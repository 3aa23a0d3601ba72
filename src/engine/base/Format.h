#pragma once

// Texts for the player. Patterns come from content, so a bad one is never fatal. For logs and keys use fmt.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BigInt;

/// One value for a `{0}` placeholder. Floats print in their shortest form: 1.5, 2, 0.25.
class FormatArgument {
public:
    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(const std::string& value) : text(value) {}
    FormatArgument(const char* value) : text(value) {}
    template <std::integral I>
    FormatArgument(I value) : text(std::to_string(value)) {}
    FormatArgument(float value);
    FormatArgument(double value);
    FormatArgument(const BigInt& value);

    std::string text;
};

/// Replaces `{0}`, `{1}`, … Unused arguments are allowed; any other braces are left as they stand.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// 0.25 reads "25%".
std::string FormatPercent(double share, int decimals = 0);
/// Exactly `decimals` digits after the point.
std::string FormatFixed(double value, int decimals);
/// Up to `decimals` digits after the point, without trailing zeros.
std::string FormatTrimmed(double value, int decimals);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// An empty text has no pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// The whole text as a number, or nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
