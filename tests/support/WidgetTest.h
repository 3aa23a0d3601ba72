#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

#include <string>

/// A test that shows a few lines of template on a screen canvas and touches them as a player does.
class WidgetTest : public EngineTest {
protected:
    /// Replaces what was shown before.
    void Show(const std::string& xml) {
        Assets::Release(screen);
        const std::string key = "Test/Screen" + std::to_string(++screensShown);
        Assets::AddTemplate(key, "<Canvas>" + xml + "</Canvas>");
        screen = Assets::InstantiateNow(key, &engine.Scene());
        Step();
    }
    Node& NodeAt(std::string_view path) const { return *screen->Find(path); }
    template <class T>
    T& Get(std::string_view path) const {
        return *NodeAt(path).GetComponent<T>();
    }
    Vec2 Middle(std::string_view path) const { return Input::CenterOf(NodeAt(path)); }

    /// Posts an event and runs the frame that delivers it.
    void Send(InputEvent::Kind kind, Vec2 position, int finger = 0) {
        Input::Post({kind, position, finger});
        Step();
    }
    void Tap(Vec2 position) {
        Send(InputEvent::Kind::Down, position);
        Send(InputEvent::Kind::Up, position);
    }
    void Tap(std::string_view path) { Tap(Middle(path)); }
    /// Leaves the finger down at the end.
    void Drag(Vec2 from, Vec2 by, int frames = 10) {
        Send(InputEvent::Kind::Down, from);
        for (int frame = 1; frame <= frames; ++frame)
            Send(InputEvent::Kind::Move, from + by * static_cast<float>(frame) / static_cast<float>(frames));
    }
    void Lift() { Send(InputEvent::Kind::Up, Input::PointerPosition()); }
    void TurnWheel(Vec2 position, float notches) {
        Input::Post({.kind = InputEvent::Kind::Wheel, .position = position, .wheel = notches});
        StepSeconds(1);
    }

    Ref<Node> screen;

private:
    int screensShown = 0;
};
