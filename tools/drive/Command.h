#pragma once

// A feature adds script lines, and values for `expect`, `until`, `print` and `remember`, from a file of its own:
//
//     DRIVE_COMMAND("stage N", "jumps to that stage", [](Session& session, int stage) { … });
//     DRIVE_VALUE("level FLOOR", "that floor's level", [](int floor) { return …; });
//
// The parameters say how the words are read: `int`, `float`, `double`, `bool`, `BigInt`, `std::string`, `Vec2`,
// `Target`, an enumeration with names, and at the end `std::optional` or `std::vector` of those. `Session&` and
// `Script&` take no word. A line fails by calling `Fail`.

#include "drive/Arguments.h"
#include "drive/Session.h"
#include "engine/base/EnumNames.h"

#include <map>
#include <tuple>

namespace Drive {

/// A line or a value that scripts can name.
struct Command {
    enum class Kind {
        /// Launches the game first, when it is not running.
        GameLine,
        /// Leaves the game as it is, so it can prepare the machine before the launch.
        MachineLine,
        Value,
    };
    using Table = std::map<std::string, Command, std::less<>>;

    Kind kind;
    /// The name, then the arguments.
    std::string_view usage;
    std::string_view help;
    /// Gives a value's text, and nothing for a line.
    std::function<std::string(Arguments&)> run;

    static const Table& Lines();
    static const Table& Values();
    /// Every line and value, for `--help`.
    static std::string Manual();
    static bool Register(Command command);
};

template <class T>
std::string ValueText(const T& value) {
    if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (NamedEnum<T>)
        return std::string(NameOf(value));
    else
        return fmt::format("{}", value);
}

/// A parameter taken by constant reference is read as a value.
template <class T>
using Stored = std::conditional_t<std::is_const_v<std::remove_reference_t<T>>, std::remove_cvref_t<T>, T>;

/// Turns a function of typed parameters into one that reads them from a line.
template <class Result, class... Parameters>
auto ReadingArguments(std::function<Result(Parameters...)> body) {
    return [body](Arguments& arguments) {
        // The braces keep the order of reading.
        std::tuple<Stored<Parameters>...> values{arguments.Read<Stored<Parameters>>()...};
        arguments.ExpectEnd();
        if constexpr (std::is_void_v<Result>) {
            std::apply(body, values);
            return std::string();
        } else {
            return ValueText(std::apply(body, values));
        }
    };
}

} // namespace Drive

#define DRIVE_JOIN(left, right) left##right
#define DRIVE_REGISTER(line, kind, usage, help, ...)                                                                   \
    [[maybe_unused]] static const bool DRIVE_JOIN(registeredAt, line) = Drive::Command::Register(                      \
        {Drive::Command::Kind::kind, usage, help, Drive::ReadingArguments(std::function(__VA_ARGS__))})

#define DRIVE_COMMAND(usage, help, ...) DRIVE_REGISTER(__COUNTER__, GameLine, usage, help, __VA_ARGS__)
#define DRIVE_MACHINE_COMMAND(usage, help, ...) DRIVE_REGISTER(__COUNTER__, MachineLine, usage, help, __VA_ARGS__)
#define DRIVE_VALUE(usage, help, ...) DRIVE_REGISTER(__COUNTER__, Value, usage, help, __VA_ARGS__)
