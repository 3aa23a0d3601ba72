#pragma once

#include "engine/base/Lifetime.h"

#include <string>
#include <string_view>
#include <vector>

/// Runs the tutorials.
class TutorialSystem : public Mortal {
public:
    /// Whether the tutorial of that key runs; with no key, whether any does.
    bool IsActive(std::string_view compareKey = {}) const;
    /// It was started or marked as done.
    bool IsClearTuto(const std::string& key) const;
    /// Records a tutorial as done without running it.
    void TutoClear(const std::string& key);

private:
    std::vector<std::string> runningKeys;
};
