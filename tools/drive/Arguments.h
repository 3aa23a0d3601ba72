#pragma once

#include "drive/Failure.h"
#include "drive/Target.h"
#include "engine/base/BigInt.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

#include <span>
#include <type_traits>

namespace Drive {

class Script;
class Session;

struct Word {
    std::string text;
    /// It stood in double quotes, so it is never a name, a variable or an operator.
    bool quoted = false;

    bool Is(std::string_view bare) const { return !quoted && text == bare; }
};
using Words = std::span<const Word>;

/// Splits a line at its spaces, up to a `#` that starts a word. Within quotes, `\"`, `\\` and `\n` are escapes.
std::vector<Word> SplitLine(std::string_view line);
/// Decimal digits, optionally with a power of ten: "25e30".
std::optional<BigInt> ParseAmount(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

/// The words after a line's name, read one parameter at a time.
class Arguments {
public:
    Arguments(Script& playing, Words words) : script(playing), rest(words) {}

    /// Fails when words are left over.
    void ExpectEnd() const;

    template <class T>
    T Read() {
        return Read(std::type_identity<T>{});
    }

private:
    template <class T>
    using As = std::type_identity<T>;

    // These two take no word.
    Script& Read(As<Script&>) { return script; }
    Session& Read(As<Session&>);

    std::string Read(As<std::string>);
    BigInt Read(As<BigInt>);
    int Read(As<int>);
    double Read(As<double>);
    float Read(As<float>) { return static_cast<float>(Read<double>()); }
    bool Read(As<bool>);
    Vec2 Read(As<Vec2>) { return {Read<float>(), Read<float>()}; }
    Target Read(As<Target>);
    /// All that is left, as it was written.
    Words Read(As<Words>) { return std::exchange(rest, {}); }

    template <NamedEnum E>
    E Read(As<E>) {
        const std::string name = Read<std::string>();
        if (const std::optional<E> value = ParseEnum<E>(name))
            return *value;
        std::string known;
        for (const auto& entry : NamesOf(E{}))
            known += fmt::format(" {}", entry.name);
        Fail("\"{}\" is not one of:{}", name, known);
    }

    template <class T>
    std::optional<T> Read(As<std::optional<T>>) {
        return rest.empty() ? std::optional<T>() : Read<T>();
    }

    template <class T>
    std::vector<T> Read(As<std::vector<T>>) {
        std::vector<T> values;
        while (!rest.empty())
            values.push_back(Read<T>());
        return values;
    }

    Script& script;
    Words rest;
};

} // namespace Drive
