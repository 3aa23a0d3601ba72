#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

class InGameLumpet;
class MiniGameBossSkillBase;
class MiniGameTower;
class Node;

namespace Drive {

/// Watches a running game for what must never happen, whatever the player does.
class Watchdog {
public:
    /// Fails on a negative balance or count, of either record set or of the tower; on input that has been shut out for
    /// longer than anything takes to come on; on a walker that has stood for too long with nothing to wait for; on a
    /// tower battle that has stopped (in play with its clock standing, waiting to start long after its countdown, or
    /// paused or ended with nothing on the screen to go on from) and on a boss's skill that has stopped: its countdown
    /// standing while the battle's clock runs; and on an event wheel that has stopped: turning far longer than a spin
    /// takes, or standing on a prize or a gold spin whose button takes no press.
    void Check();

private:
    /// Where a walker was first seen standing, and when.
    struct Sighting {
        Ref<InGameLumpet> walker;
        Vec2 position;
        double since = 0;
    };

    void CheckInput();
    void CheckWalkers();
    void CheckBattle();
    void CheckSkill(const Ref<MiniGameTower>& battle, bool isClockRunning);
    void CheckWheel();

    /// Since when taps have been shut out, and by what.
    double lockedSince = -1;
    std::string lock;
    std::vector<Sighting> sightings;
    /// The battle's clock when it was last seen to move, in play, and when that was; and since when it has waited.
    float battleClock = 0;
    double battleClockSince = -1;
    double readySince = -1;
    /// Since when the battle has stood paused or ended with nothing on the screen to lead on.
    double haltedSince = -1;
    /// The battle's clock at the last look, and the counting skill that was watched, its timer and since when.
    float lastClock = 0;
    Ref<MiniGameBossSkillBase> skill;
    float skillTimer = 0;
    double skillTimerSince = -1;
    /// Since when the event's wheel has turned, and since when it has stood with its one way on closed.
    double turningSince = -1;
    double wheelStuckSince = -1;
};

/// The first node of that name that a tap would get to now.
Ref<Node> FindInReach(std::string_view name);
/// No tutorial runs, no popup is open, and the stage's, the island's or a tower battle's bars are in place and within
/// reach.
bool IsFreeToPlay();
/// What stands between the player and the game.
std::string DescribeLock();
/// What keeps every tap from the game at this moment, if anything: the lock over a screen on its way in, the curtain
/// or spinner, or a popup that is still coming in, which the back key waits for.
std::string InputShutBy();

} // namespace Drive
