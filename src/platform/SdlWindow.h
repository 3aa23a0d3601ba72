#pragma once

struct SDL_Window;

/// A window, and the video system for as long as the window exists.
class SdlWindow {
public:
    enum class Kind {
        /// Portrait, resizable and as tall as fits. Throws `StartFailure` when there is no desktop.
        Desktop,
        /// Seen by nobody, and needing no desktop.
        Offscreen,
    };

    /// `width` is that of an offscreen window.
    explicit SdlWindow(Kind kind, int width = 0);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    SDL_Window* Get() const { return window; }

private:
    SDL_Window* window = nullptr;
};
