/*
 * Reduces mouse and touch to one stream of numbered fingers and posts it to `Input`, along with
 * wheel turns and the back key. Mouse and touch events both end in `Point`, which keeps the list
 * of contacts that are down and posts nothing for a contact it does not know. Positions pass
 * through the display first, so the input carries screen and not window coordinates.
 */
#include "platform/WindowEvents.h"

#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "platform/SdlDisplay.h"

#include <SDL.h>

namespace {

using Kind = InputEvent::Kind;

/// No finger has this id.
constexpr int64_t Mouse = std::numeric_limits<int64_t>::min();

} // namespace

WindowEvents::WindowEvents(SDL_Window* source, const SdlDisplay& shown) : window(source), display(shown) {
    // Otherwise SDL would also report each touch as a mouse event, and one tap would arrive as two
    // contacts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The game stays in play without the focus, so the click that brings it back counts.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
}

void WindowEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Point(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, Mouse,
                  ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: Point(Kind::Move, Mouse, ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        // A wheel that turns only sideways counts too: preciseY 0 and preciseX 2 give a wheel
        // value of -2.
        Input::Post({.kind = Kind::Wheel,
                     .position = ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                     .wheel = event.wheel.preciseY != 0 ? event.wheel.preciseY : -event.wheel.preciseX});
        break;
    case SDL_FINGERDOWN: Touch(Kind::Down, event); break;
    case SDL_FINGERMOTION: Touch(Kind::Move, event); break;
    case SDL_FINGERUP: Touch(Kind::Up, event); break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            Input::Post({.kind = Kind::Back});
        break;
    default: break;
    }
}

void WindowEvents::CancelAll() {
    // The list is emptied before the first event is posted, so the ends that SDL may still report
    // find no contact and are dropped.
    for (const Contact& contact : std::exchange(contacts, {}))
        Input::Post({.kind = Kind::Cancel, .position = contact.position, .finger = contact.finger});
}

void WindowEvents::Point(Kind kind, int64_t id, Vec2 position) {
    auto contact = std::ranges::find(contacts, id, &Contact::id);
    if (contact == contacts.end()) {
        // A move or release without a press is ignored: the mouse hovering, or a contact that
        // `CancelAll` has already ended.
        if (kind != Kind::Down)
            return;
        // With fingers 0 and 2 down, the count finds 0 taken and stops at 1. Numbers stay small
        // and are used again, unlike SDL's finger ids.
        int finger = 0;
        while (std::ranges::count(contacts, finger, &Contact::finger) > 0)
            ++finger;
        contact = contacts.insert(contacts.end(), {id, finger});
    }
    contact->position = position;
    Input::Post({.kind = kind, .position = position, .finger = contact->finger});
    // Erased only after posting, since the event still needs the contact's finger number.
    if (kind == Kind::Up)
        contacts.erase(contact);
}

void WindowEvents::Touch(Kind kind, const SDL_Event& event) {
    // A touch pad moves the mouse as well; only a touch screen points at the window.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives touch positions as fractions of the window, so 0.5 in a window 540 wide becomes
    // 270, the unit that mouse events already use.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    Point(kind, event.tfinger.fingerId, display.WindowToScreen(event.tfinger.x * width, event.tfinger.y * height));
}

Vec2 WindowEvents::ToScreen(int x, int y) const {
    return display.WindowToScreen(static_cast<float>(x), static_cast<float>(y));
}
