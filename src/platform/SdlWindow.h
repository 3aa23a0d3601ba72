#pragma once

#include <string>

struct SDL_Window;

/// A window, and the video system for as long as the window exists.
class SdlWindow {
public:
    static constexpr int UsualWidth = 540;

    enum class Kind {
        /// Portrait, resizable and as tall as fits. Throws `StartFailure` when there is no desktop.
        Desktop,
        /// Seen by nobody, and needing no desktop.
        Offscreen,
    };

    /// `width` and `height` are those of an offscreen window; a height of 0 gives it the game's own shape.
    explicit SdlWindow(Kind kind, int width = UsualWidth, int height = 0);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    SDL_Window* Get() const { return window; }

    /// Shows the message in a box when standard error leads nowhere, as it does for a game started from a menu.
    static void TellIfUnseen(const std::string& message);
    /// With the video system started: there was no desktop to connect to, and SDL settled for a driver that shows
    /// nothing, which nobody asked for.
    static bool FellBackToNothing();

private:
    SDL_Window* window = nullptr;
};
