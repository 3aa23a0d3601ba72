#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Drive {

/// A script line could not be played, or what it expected is not so.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a line asked about is not there now. It fails the line like any other failure, but `until` waits it out.
class NotThere : public Failure {
public:
    using Failure::Failure;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Drive
