#pragma once

#include "engine/base/Math.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Component.h"

/// Opens the cheat window after a long stroke to the right and then down. Nothing in the game feeds it touches.
class GestureDetector : public Component {
public:
    enum class State { None, First, Second };

    /// The finger has gone down there.
    void Begin(Vec2 pos);
    /// It has moved there, during the first stroke and during the second.
    void CheckFirstMove(Vec2 pos);
    void CheckSecondMove(Vec2 pos);
    static void Complete();

    State state = State::None;

private:
    /// The lengths of the two strokes, and how far the second and the first may stray, in pixels.
    static constexpr float firstX = ScreenSize.x / 2;
    static constexpr float secondY = ScreenSize.y / 2;
    static constexpr float offsetX = 300;
    static constexpr float offsetY = 100;

    Vec2 fingerDownPosition;
};
