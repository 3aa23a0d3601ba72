#pragma once

#include "engine/machine/Display.h"

struct SDL_Renderer;
struct SDL_Window;

/// Draws into a window, with the game's screen as large as fits and centred. A frame is `Engine::Draw()`, then
/// `SavePng` or `ReadFrame` if wanted, then `Present()`. It follows the window's size by itself, and must outlive
/// the engine.
class SdlDisplay : public Display {
public:
    /// Throws `std::runtime_error` when nothing can draw into the window.
    explicit SdlDisplay(SDL_Window* target, bool vsync = false);
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;
    ~SdlDisplay() override;

    PixelRect Frame() const override;
    std::optional<Bitmap> LoadPicture(const std::filesystem::path& file) const override;
    std::unique_ptr<Texture> MakeTexture(int width, int height) override;
    void Draw(const DrawList& list) override;
    Bitmap Capture(const DrawList& list) override;

    void Present();
    /// From a mouse event's position to the game's screen; beside the frame it falls outside the screen.
    Vec2 WindowToScreen(float x, float y) const;
    /// What was drawn and is not yet presented.
    Bitmap ReadFrame() const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

private:
    void Submit(const DrawList& list);
    Bitmap Read(PixelRect area) const;

    SDL_Window* window;
    SDL_Renderer* renderer = nullptr;
    /// False on the plain software renderer, whose colours must not be multiplied by their alpha.
    bool premultiplied = true;
    /// Two triangles for each quad of the longest batch so far.
    std::vector<int> indices;
};
