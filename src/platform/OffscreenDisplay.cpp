/*
 * Puts off opening an SDL window and display until a call needs them, then passes the call on to
 * that display. `Opened` is the one way in, so even asking for the frame opens the window.
 */
#include "platform/OffscreenDisplay.h"

#include "engine/machine/Bitmap.h"
#include "engine/machine/Display.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlWindow.h"

struct OffscreenDisplay::Parts {
    Parts(int width, int height) : window(SdlWindow::Kind::Offscreen, width, height) {}

    // Must stay declared before `display`, which is built from its handle and has to be destroyed
    // first.
    SdlWindow window;
    SdlDisplay display{window.Get()};
};

OffscreenDisplay::OffscreenDisplay(int pixelsWide, int pixelsHigh) : width(pixelsWide), height(pixelsHigh) {}

// Defined here because `unique_ptr` can delete `Parts` only where that type is complete.
OffscreenDisplay::~OffscreenDisplay() = default;

SdlDisplay& OffscreenDisplay::Opened() const {
    if (!parts)
        parts = std::make_unique<Parts>(width, height);
    return parts->display;
}

PixelRect OffscreenDisplay::Frame() const {
    return Opened().Frame();
}

std::optional<Bitmap> OffscreenDisplay::LoadPicture(const std::filesystem::path& file) const {
    return Opened().LoadPicture(file);
}

std::unique_ptr<Texture> OffscreenDisplay::MakeTexture(int textureWidth, int textureHeight) {
    return Opened().MakeTexture(textureWidth, textureHeight);
}

void OffscreenDisplay::Draw(const DrawList& list) {
    Opened().Draw(list);
}

Bitmap OffscreenDisplay::Capture(const DrawList& list) {
    return Opened().Capture(list);
}
