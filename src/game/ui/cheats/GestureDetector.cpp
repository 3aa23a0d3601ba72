/*
 * Recognises the stroke as a small state machine: Begin enters First, a long enough move right
 * enters Second, and the move down completes it. The checks do not look at the state themselves,
 * so the caller must pick the one that matches it.
 */
#include "game/ui/cheats/GestureDetector.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"

REGISTER_COMPONENT(GestureDetector)

void GestureDetector::Begin(Vec2 pos) {
    fingerDownPosition = pos;
    state = State::First;
}

void GestureDetector::CheckFirstMove(Vec2 pos) {
    const Vec2 moved = pos - fingerDownPosition;
    if (std::abs(moved.y) > offsetY) {
        state = State::None;
    } else if (moved.x > firstX) {
        // The second stroke is measured from here, not from where the finger went down.
        fingerDownPosition = pos;
        state = State::Second;
    }
}

void GestureDetector::CheckSecondMove(Vec2 pos) {
    const Vec2 moved = pos - fingerDownPosition;
    if (std::abs(moved.x) > offsetX) {
        // Straying sideways gives up the gesture, and only another Begin restarts it.
        state = State::None;
    } else if (-moved.y > secondY) {
        state = State::None;
        Complete();
    }
}

void GestureDetector::Complete() {
    GameRoot::Instance().SetCheatWindow(true);
}
