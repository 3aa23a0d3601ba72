#pragma once

#include "engine/machine/Bitmap.h"
#include "engine/machine/Display.h"

class SdlDisplay;

/// A display that nobody watches. Most runs never draw, so its window is opened only when one does.
class OffscreenDisplay : public Display {
public:
    /// A height of 0 gives the window the game's own shape.
    explicit OffscreenDisplay(int pixelsWide, int pixelsHigh = 0);
    ~OffscreenDisplay() override;

    PixelRect Frame() const override;
    std::optional<Bitmap> LoadPicture(const std::filesystem::path& file) const override;
    std::unique_ptr<Texture> MakeTexture(int textureWidth, int textureHeight) override;
    void Draw(const DrawList& list) override;
    Bitmap Capture(const DrawList& list) override;

    /// The real display behind this one, to present or to read what was drawn.
    SdlDisplay& Opened() const;

private:
    struct Parts;

    int width;
    int height;
    mutable std::unique_ptr<Parts> parts;
};
