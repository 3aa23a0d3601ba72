#pragma once

// An error is a fault of the program or its content; tests and tools fail on one. A failure that the game handles
// (a damaged save, a service that is down) is a warning.

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes the log over from standard error, or from the sink before it, for as long as it exists.
class Sink {
public:
    using Receiver = std::function<void(Level, std::string_view)>;

    explicit Sink(Receiver receiver);
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    ~Sink();

private:
    friend void Write(Level level, std::string_view message);

    Receiver receive;
    Sink* previous;
};

/// Runs a hook or callback at the engine's edge: an exception becomes a logged error and the game goes on.
/// `where` is a text, or a function that gives one and is called only on failure.
template <class Where, class Body>
void Guarded(const Where& where, Body&& body) {
    try {
        body();
    } catch (const std::exception& fault) {
        if constexpr (std::is_invocable_v<const Where&>)
            Error("{}: {}", where(), fault.what());
        else
            Error("{}: {}", where, fault.what());
    }
}

} // namespace Log
