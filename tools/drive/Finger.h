#pragma once

#include "drive/Target.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace Drive {

class Session;

/// Plays by posting the pointer events that a player's hand would cause.
class Finger {
public:
    explicit Finger(Session& played) : session(played) {}

    /// Waits for the target to appear, come within reach and stand still, turning the wheel when a list hides it.
    /// Gives the point to press, or fails with what is in the way.
    Vec2 Reach(const Target& target);

    void Tap(const Target& target) { Press(Reach(target), 0); }
    /// Goes down and, after `seconds`, up again, whatever is there.
    void Press(Vec2 point, float seconds);
    /// A rest before the finger lifts leaves nothing gliding.
    void Drag(Vec2 from, Vec2 to, float seconds, float restSeconds = 0);
    void Wheel(Vec2 point, float notches);
    void Back();

    /// Turns the wheel over the innermost list that holds `node` away from its middle.
    static void ScrollTowards(const Node& node);
    /// Why a press in the middle of `node` would not get to it; empty when it would.
    static std::string Obstacle(const Node& node);

private:
    Session& session;
};

} // namespace Drive
