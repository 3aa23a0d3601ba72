/*
 * Turns a script line into words and the words into typed values. SplitLine cuts the line, and an
 * Arguments then walks over those words through `rest`, a view that owns nothing, so the words
 * must outlive it. The single-word readers here build on the string reader, which takes one word
 * off the front and expands a `$name`. Bad input leaves through Fail, which throws.
 */
#include "drive/Arguments.h"

#include "drive/Failure.h"
#include "drive/Script.h"
#include "drive/Target.h"
#include "engine/base/BigInt.h"
#include "engine/base/Math.h"

#include <charconv>

namespace Drive {

namespace {

constexpr std::string_view Spaces = " \t\r";
constexpr int LargestExponent = 9999;

/// Takes a quoted word, quotes included, off the front of `line`.
std::string TakeQuoted(std::string_view& line) {
    std::string text;
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        // A backslash before `n` gives a newline, and before another character gives that
        // character. One that ends the line has nothing to escape, so it is kept and the quote
        // then counts as unclosed.
        if (line[i] == '\\' && i + 1 < line.size())
            text += line[++i] == 'n' ? '\n' : line[i];
        else
            text += line[i];
    }
    Fail("a quote is not closed");
}

} // namespace

std::vector<Word> SplitLine(std::string_view line) {
    std::vector<Word> words;
    while (true) {
        // On a blank remainder the search gives npos; the min clamps it to the size, since
        // remove_prefix must not pass the end.
        line.remove_prefix(std::min(line.find_first_not_of(Spaces), line.size()));
        if (line.empty() || line.front() == '#')
            return words;
        if (line.front() == '"') {
            // No space is needed after the closing quote: `"a"b` gives a quoted `a` and a bare
            // `b`.
            words.push_back({TakeQuoted(line), true});
            continue;
        }
        words.push_back({std::string(line.substr(0, line.find_first_of(Spaces)))});
        line.remove_prefix(words.back().text.size());
    }
}

std::optional<BigInt> ParseAmount(std::string_view text) {
    const size_t mark = text.find('e');
    const std::optional<BigInt> digits = BigInt::Parse(text.substr(0, mark));
    // Without an `e` the substr above took the whole text, so the digits are the answer or the
    // failure.
    if (!digits || mark == std::string_view::npos)
        return digits;
    const std::optional<BigInt> exponent = BigInt::Parse(text.substr(mark + 1));
    // The bound is checked before ToInt and Pow, so a huge exponent is never computed. "25e3"
    // passes and gives 25 * 10^3 = 25000.
    if (!exponent || *exponent < 0 || *exponent > LargestExponent)
        return std::nullopt;
    return *digits * BigInt::Pow(10, exponent->ToInt());
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" is refused, and so are "inf" and "nan", which
    // from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void Arguments::ExpectEnd() const {
    if (!rest.empty())
        Fail("\"{}\" is one word too many", rest.front().text);
}

Session& Arguments::Read(As<Session&>) {
    return script.GetSession();
}

std::string Arguments::Read(As<std::string>) {
    if (rest.empty())
        Fail("a word is missing; see drive --help");
    const Word& word = rest.front();
    rest = rest.subspan(1);
    return script.Expand(word);
}

BigInt Arguments::Read(As<BigInt>) {
    const std::string text = Read<std::string>();
    if (const auto amount = ParseAmount(text))
        return *amount;
    Fail("\"{}\" is not a whole number", text);
}

int Arguments::Read(As<int>) {
    const BigInt amount = Read<BigInt>();
    // An amount outside the range of int cannot equal any int, so comparing with the converted
    // value finds it.
    if (amount != amount.ToInt())
        Fail("{} is out of range", amount.ToString());
    return amount.ToInt();
}

double Arguments::Read(As<double>) {
    const std::string text = Read<std::string>();
    if (const auto number = ParseNumber(text))
        return *number;
    Fail("\"{}\" is not a number", text);
}

bool Arguments::Read(As<bool>) {
    const std::string text = Read<std::string>();
    if (text != "on" && text != "off" && text != "true" && text != "false")
        Fail("\"{}\" is neither on nor off", text);
    return text == "on" || text == "true";
}

Target Arguments::Read(As<Target>) {
    // Only peeks, so the reader chosen below still gets the word. A bare `540`, or a `$x` that
    // holds it, starts a point of two numbers; a quoted "540" stays a name.
    if (!rest.empty() && !rest.front().quoted && ParseNumber(script.Expand(rest.front())))
        return Target(Read<Vec2>());
    return Read<std::string>();
}

} // namespace Drive
