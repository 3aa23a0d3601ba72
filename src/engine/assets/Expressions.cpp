/*
 * Puts parameter values into the text of an attribute and works out the arithmetic around them.
 * `Substitute` has a `Substitution` walk the value from left to right: plain characters are
 * copied, names are replaced, and a bracketed run that holds a `$` is first substituted itself and
 * then given to `EvaluateSum`. A run that isn't valid arithmetic stays as text, but an unknown
 * name or a broken `${` throws.
 */
#include "engine/assets/Expressions.h"
#include "engine/assets/Markup.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

/// Reads arithmetic from the front of `rest`. A mistake gives not-a-number, which spreads to the result.
struct SumReader {
    static constexpr double Mistake = std::numeric_limits<double>::quiet_NaN();

    bool Skip(char symbol) {
        if (!rest.starts_with(symbol))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Skip('+'))
                value += Product();
            else if (Skip('-'))
                value -= Product();
            else
                return value;
        }
    }

    // Works from the left, so 8/2*3 is 12. `%` keeps the sign of its left side, so -7%3 is -1.
    double Product() {
        for (double value = Factor();;) {
            if (Skip('*'))
                value *= Factor();
            else if (Skip('/'))
                value /= Factor();
            else if (Skip('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() {
        if (Skip('-'))
            return -Factor();
        if (Skip('(')) {
            const double value = Sum();
            return Skip(')') ? value : Mistake;
        }
        // `from_chars` leaves `value` alone when it finds no number or one out of range, so the
        // mistake stays.
        double value = Mistake;
        const char* const end = std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr;
        rest.remove_prefix(end - rest.data());
        return value;
    }

    std::string_view rest;
};

/// The brackets at the front of `text` with all they hold; empty when a space or the end comes first.
std::string_view LeadingBrackets(std::string_view text) {
    int depth = 0;
    for (size_t i = 0; i < text.size() && text[i] != ' '; ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0)
            return i > 0 ? text.substr(0, i + 1) : "";
    }
    return {};
}

struct Substitution {
    std::string Apply(std::string_view text) {
        std::string result;
        while (!text.empty()) {
            const std::string_view brackets = text.starts_with('(') ? LeadingBrackets(text) : "";
            if (brackets.find('$') != std::string_view::npos) {
                // The outer brackets come off before the inner text is applied, or the same run
                // would be met again without end. With n=3, "(2*($n+1))" becomes "(2*4)" and then
                // 8.
                const std::string sum = "(" + Apply(brackets.substr(1, brackets.size() - 2)) + ")";
                const std::optional<double> value = EvaluateSum(sum);
                result += value ? fmt::format("{}", *value) : sum;
                text.remove_prefix(brackets.size());
            } else if (const std::string_view name = TakeParameterName(text); !name.empty()) {
                result += ValueOf(name);
            } else {
                result += text.front();
                text.remove_prefix(text.starts_with("$$") ? 2 : 1);
            }
        }
        return result;
    }

    std::string_view TakeParameterName(std::string_view& text) const {
        if (text.size() < 2 || text.front() != '$')
            return {};
        const bool braced = text[1] == '{';
        const size_t start = braced ? 2 : 1;
        size_t end = start;
        // A name starts with a letter and ends at the first character that is neither letter nor
        // digit: "$a_b" is the value of `a` and then "_b", and "$5" holds no name.
        const auto continuesName = [&](unsigned char c) { return end == start ? std::isalpha(c) : std::isalnum(c); };
        while (end < text.size() && continuesName(text[end]))
            ++end;
        if (braced && (end == start || !text.substr(end).starts_with('}')))
            attribute.origin.Fail("${ is not followed by a name and }");
        const std::string_view name = text.substr(start, end - start);
        if (!name.empty())
            text.remove_prefix(braced ? end + 1 : end);
        return name;
    }

    // When one value uses several parameters, the last that has an origin gets the blame.
    const std::string& ValueOf(std::string_view name) {
        const Attribute* const parameter = parameters.Find(name);
        if (!parameter)
            attribute.origin.Fail(fmt::format("${} is not a parameter here", name));
        // A counter has no origin: the blame stays with the text around it.
        if (parameter->valueOrigin.line > 0)
            attribute.valueOrigin = parameter->valueOrigin;
        return parameter->value;
    }

    Attribute& attribute;
    const Attributes& parameters;
};

} // namespace

std::optional<double> EvaluateSum(std::string_view text) {
    if (!text.starts_with('('))
        return std::nullopt;
    SumReader reader{text};
    const double value = reader.Factor();
    // Leftover text, as in "(1+2)px", makes it no sum; "(1/0)" is refused because it comes out
    // infinite.
    if (!reader.rest.empty() || !std::isfinite(value))
        return std::nullopt;
    return value == 0 ? 0 : value; // never "-0"
}

Attribute Substitute(Attribute attribute, const Attributes& parameters) {
    if (attribute.value.find('$') == std::string::npos)
        return attribute;
    // `Apply` reads the old value and builds a new string, so its view stays good until the
    // assignment. Meanwhile `ValueOf` may change `valueOrigin` through the reference.
    attribute.value = Substitution{attribute, parameters}.Apply(attribute.value);
    // Values without a `$` have returned above, so an attribute that was written empty isn't
    // marked blank here.
    attribute.blank = attribute.value.empty();
    return attribute;
}
