#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

class InGameLumpet;
class Node;

namespace Drive {

/// Watches a running game for what must never happen, whatever the player does.
class Watchdog {
public:
    /// Fails on a negative balance, or on a walker that has stood for too long with nothing to wait for.
    void Check();

private:
    /// Where a walker was first seen standing, and when.
    struct Sighting {
        Ref<InGameLumpet> walker;
        Vec2 position;
        double since = 0;
    };

    void CheckWalkers();

    std::vector<Sighting> sightings;
};

/// The first node of that name that a tap would get to now.
Ref<Node> FindInReach(std::string_view name);
/// No tutorial runs, no popup is open, and the stage's or the island's bars are in place and within reach.
bool IsFreeToPlay();
/// What stands between the player and the game.
std::string DescribeLock();

} // namespace Drive
