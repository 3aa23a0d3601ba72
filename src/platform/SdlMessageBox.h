#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

/// A message with an OK button, in a small window that SDL draws itself. Unlike the desktop's own dialogs it needs no
/// helper program, so it shows wherever a window can open.
class SdlMessageBox {
public:
    /// Opens the window hidden, with the message drawn in it. Nothing when no window can open, or SDL settled for a
    /// driver that nobody sees; the video system is then as it was.
    static std::unique_ptr<SdlMessageBox> Open(const std::string& title, const std::string& message);
    SdlMessageBox(const SdlMessageBox&) = delete;
    SdlMessageBox& operator=(const SdlMessageBox&) = delete;
    ~SdlMessageBox();

    /// Shows the window and waits until the player closes it: by its button, Enter, Escape or the window's cross.
    void Run();

    SDL_Window* Window() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }

private:
    SdlMessageBox() = default;
    bool Lay(const std::string& title, const std::string& message);
    void Draw() const;
    bool IsOnButton(int x, int y) const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    struct Parts;
    std::unique_ptr<Parts> parts;
};
