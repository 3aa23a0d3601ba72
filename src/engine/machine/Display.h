#pragma once

// A display draws lists of quads. Its frame is the part of the window that shows the game's screen; positions in a
// list are real pixels of that frame, from its top left.

#include "engine/base/Math.h"
#include "engine/machine/Bitmap.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

/// Pixels that a display can draw from. It must go before its display does.
class Texture {
public:
    virtual ~Texture() = default;

    /// Takes the bitmap, which a display that draws later keeps until then.
    virtual void Write(int x, int y, Bitmap bitmap) = 0;
};

struct Vertex {
    Vec2 position;
    Pixel color;
    /// 0 to 1, from the texture's top left.
    Vec2 uv;
};

/// One frame, ready to be handed over.
struct DrawList {
    /// A run of quads that share their state.
    struct Batch {
        /// None draws the vertices' colours alone.
        const Texture* texture = nullptr;
        PixelRect clip;
        bool blended = true;
        /// Its quads stand upright with a pixel for each texel, so the nearest texel may be drawn.
        bool exact = false;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// What lies under everything, and around the frame in a window of another shape.
    static constexpr Pixel Ink{0x3B, 0x2A, 0x3F, 0xFF};

    Pixel background = Ink;
    /// Four for each quad, in order around it.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

class Display {
public:
    virtual ~Display() = default;

    /// Where the frame is in the window.
    virtual PixelRect Frame() const = 0;
    /// Nothing when the file is missing or is not a picture.
    virtual std::optional<Bitmap> LoadPicture(const std::filesystem::path& file) const = 0;
    virtual std::unique_ptr<Texture> MakeTexture(int width, int height) = 0;

    /// Replaces all that the window holds. Showing it is up to whoever runs the loop.
    virtual void Draw(const DrawList& list) = 0;
    /// Draws into a picture of the frame's size and leaves the window alone.
    virtual Bitmap Capture(const DrawList& list) = 0;
};
