#pragma once

#include "engine/base/Math.h"
#include "engine/input/Input.h"

#include <vector>

class SdlDisplay;
struct SDL_Window;
union SDL_Event;

/// Turns the window's mouse, touch and key events into the engine's input.
class WindowEvents {
public:
    WindowEvents(SDL_Window* source, const SdlDisplay& shown);

    void Translate(const SDL_Event& event);
    /// Takes back every press, for when their ends would not be seen.
    void CancelAll();

private:
    /// A finger or the mouse, while it is down.
    struct Contact {
        int64_t id;
        /// The lowest number that was free when it went down.
        int finger;
        Vec2 position;
    };

    void Point(InputEvent::Kind kind, int64_t id, Vec2 position);
    void Touch(InputEvent::Kind kind, const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* window;
    const SdlDisplay& display;
    std::vector<Contact> contacts;
};
