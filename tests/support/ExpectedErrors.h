#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

/// Collects logged errors and warnings while it exists. Without one, a logged error fails the test.
class ExpectedErrors {
public:
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    Log::Sink sink{[this](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info)
            (level == Log::Level::Error ? errors : warnings).emplace_back(message);
    }};
};
