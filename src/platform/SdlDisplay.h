#pragma once

#include "engine/base/Math.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Display.h"

#include <memory>
#include <utility>

struct SDL_Window;

/// Draws into a window, with the game's screen as large as fits and centred. A frame is `Engine::Draw()`, then
/// `SavePng` or `ReadFrame` if wanted, then `Present()`. It follows the window's size by itself, and must outlive
/// the engine.
///
/// All of SDL's drawing runs on a thread of the display's own, in the order it was asked for, so that the game steps
/// and records the next frame while the last one is drawn. Texture writes wait in that order too. `Present` lets one
/// frame at most be still on its way; whatever reads the window waits for all that was asked before it. A failure on
/// the drawing thread is thrown, as `std::runtime_error`, by the first of these waits that follows it.
///
/// The renderer is made on the drawing thread while the game goes on. Until then the window belongs to that thread,
/// as SDL may make it anew to draw into it: whoever else uses the window, or reads its events, waits first. Frames
/// and textures need not wait: they are made for the size that the window was opened at, and drawn once the renderer
/// is there.
class SdlDisplay : public Display {
public:
    explicit SdlDisplay(SDL_Window* target, bool vsync = false);
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;
    ~SdlDisplay() override;

    PixelRect Frame() const override;
    std::optional<Bitmap> LoadPicture(const std::filesystem::path& file) const override;
    std::unique_ptr<Texture> MakeTexture(int width, int height) override;
    void Draw(const DrawList& list) override;
    Bitmap Capture(const DrawList& list) override;

    /// Shows what was drawn once it is done, and waits for the frame before it to be shown. With `paced`, showing a
    /// frame waits until the one before it has been drawn, so a slow renderer holds the game back rather than queueing
    /// frames without end; a start, which is short, is not held back.
    void Present(bool paced = true);
    /// Waits until all that was asked for is drawn and shown.
    void Finish();
    /// Waits until the window can be drawn into. Throws `std::runtime_error` when nothing can draw into it.
    void WaitUntilReady() const;
    /// Whether `WaitUntilReady` would return, or throw, at once.
    bool IsReady() const;
    /// From a mouse event's position to the game's screen; beside the frame it falls outside the screen.
    Vec2 WindowToScreen(float x, float y) const;
    /// What was drawn and is not yet presented.
    Bitmap ReadFrame() const;
    /// Writes what was drawn in the whole window.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

private:
    class Drawing;

    static std::pair<int, int> PixelSize(SDL_Window* window);

    SDL_Window* window;
    /// In pixels, as the window was made; the frame's until the renderer is made.
    std::pair<int, int> sizeAtStart;
    std::unique_ptr<Drawing> drawing;
    mutable bool ready = false;
};
