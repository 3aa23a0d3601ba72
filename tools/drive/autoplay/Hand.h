#pragma once

#include "drive/Finger.h"
#include "drive/Target.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace Drive {

/// The nearest active node of that name below `top`, or nothing.
Ref<Node> Below(const Ref<Node>& top, std::string_view name);

/// A `Finger` at a person's pace, which also moves the camera and gives up in place of failing.
class Hand {
public:
    explicit Hand(Session& played) : session(played), finger(played) {}

    static bool CanTap(const Ref<Node>& node);

    /// Taps it if it can be tapped now.
    bool TapNow(const Ref<Node>& node);
    /// Gives a part of a screen some time to appear and come to rest, and scrolls to it.
    bool Tap(const Target& target);
    bool Tap(const Ref<Node>& node);
    /// Drags the world until that part of it can be tapped, and taps it.
    bool TapInWorld(const Ref<Node>& node);
    void TapAt(Vec2 point);
    void Back();
    /// Turns the wheel over a list that reuses its cells until `find` gives one, and then taps that.
    bool TapInList(const Target& list, const std::function<Ref<Node>()>& find);
    void Rest(double seconds);

    /// What the last tap that could not be made was meant for, and what was in its way.
    std::string lastMiss;

private:
    bool TapWhenStill(const std::function<Ref<Node>()>& find, const std::string& name);
    void DragWorld(Vec2 by);

    Session& session;
    Finger finger;
};

} // namespace Drive
