#pragma once

#include <stdexcept>

/// A table, template, sprite or sound is missing or malformed. The message names it, with file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
