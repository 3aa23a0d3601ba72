#pragma once

// The machine posts events between frames; the engine delivers them at the start of the next. Positions are screen
// pixels. The mouse is finger 0.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <span>

class Box;
class Node;
class PointerTarget;

struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel, Back };

    Kind kind = Kind::Move;
    Vec2 position;
    int finger = 0;
    /// Notches; positive is away from the player.
    float wheel = 0;
};

/// One finger, as of this frame. It is never pressed and lifted in the same frame.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    Vec2 delta;
};

namespace Input {

void Post(const InputEvent& event);

std::span<const Touch> Touches();
/// The first finger: where it is or last was, and what it did this frame.
Vec2 PointerPosition();
bool PointerWentDown();
bool PointerIsDown();
bool PointerWentUp();
bool BackReleased();
/// How many notches the wheel turned this frame with no widget under the pointer.
float WheelOverWorld();

/// The topmost widget that a tap there would reach or be stopped by.
Ref<Node> WidgetAt(Vec2 screen);
inline bool IsOverInterface(Vec2 screen) {
    return static_cast<bool>(WidgetAt(screen));
}
/// What would answer a press there: nothing when the widget that is hit is locked or only stops taps.
Ref<PointerTarget> TargetAt(Vec2 screen);
/// The middle of the node's rectangle, on the screen.
Vec2 CenterOf(const Node& node);
/// Whether a tap on the node's middle is on the screen and lands on it, on a part of it, or on the target that it is
/// a part of. A locked button is reached too; `TargetAt` tells whether anything answers.
bool Reaches(const Node& node);

/// The running box of the highest priority that holds the world point.
Ref<Box> BoxAt(Vec2 world);
/// The same for a point of the screen, and nothing where a widget is in the way.
Ref<Box> BoxUnder(Vec2 screen);

} // namespace Input
