#pragma once

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Target.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <vector>

/// A test of the running game, played by script lines (docs/testing.md) with C++ in between. The first line that needs
/// the game launches it, as does `Launch()`. A line that fails ends the test.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const Drive::SessionOptions& options = {}) : session(options) {}

    void Launch() { session.Launch(); }
    void Play(std::string_view lines) { script.Play(lines); }

    /// The active node at that path, or its `T`.
    static Ref<Node> Find(const Drive::Target& target) { return target.Get(); }
    template <class T>
    static Ref<T> Find(const Drive::Target& target) {
        return target.Get()->GetComponent<T>();
    }

    /// Whether each star below the node (a node named `starList`) is shown, in tree order.
    static std::vector<bool> ShownStars(const Node& node) {
        std::vector<bool> shown;
        for (const auto& child : node.ChildNodes()) {
            if (child->Name() == "starList")
                shown.push_back(child->IsActiveSelf());
            const auto below = ShownStars(*child);
            shown.insert(shown.end(), below.begin(), below.end());
        }
        return shown;
    }

    void TearDown() override { session.Finish(); }

    Drive::Session session;
    Drive::Script script{session};
};
