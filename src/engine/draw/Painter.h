#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Display.h"
#include "engine/scene/Node.h"

#include <array>
#include <vector>

class Atlas;
struct Patch;
struct PatchMemo;

/// What a `Graphic` draws with. Positions are in its node's space, and the tint, look and clip in force there apply
/// by themselves. A sprite that is none, and whatever is out of view, costs next to nothing.
class Painter {
public:
    /// What a graphic's node inherits from the tree.
    struct State {
        /// From the node's space to the frame's pixels.
        Affine toFrame;
        /// From the world, or from the screen under a screen canvas, to the frame's pixels.
        const Affine* view = nullptr;
        Color tint;
        Look look = Look::Normal;
        /// In whole pixels of the frame.
        Rect clip;
    };

    Painter(DrawList& target, Atlas& pictures, Vec2 frameSize);

    void Begin(const State& nodeState);
    /// The next sprite that this graphic draws is looked for in `memo` first, and kept there.
    void Remember(PatchMemo& memo) { this->memo = &memo; }
    /// From here on positions are those of `Node::Position`: for particles that stay where they were born.
    void UseWorldSpace() { toFrame = *state.view; }

    /// The whole sprite, turned about its centre.
    void Draw(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color color);
    /// `part` of the sprite (0 to 1, from the bottom left) stretched over `area`.
    void Draw(const Sprite& sprite, const Rect& area, Color color, const Rect& part = {{0, 0}, {1, 1}});
    /// `unit` is the length of one of the sprite's pixels. The borders shrink where `area` is too small for them.
    void DrawSliced(const Sprite& sprite, const Rect& area, float unit, Color color);
    /// Repeats the sprite from the bottom left of `area`, shifted by `offset` tiles.
    void DrawTiled(const Sprite& sprite, const Rect& area, Vec2 tileSize, Vec2 offset, Color color);
    /// The share `amount` of a full turn, clockwise from the top.
    void DrawSector(const Sprite& sprite, const Rect& area, float amount, Color color);
    void Fill(const Rect& area, Color top, Color bottom);

    // For lettering, which chooses its own pixels.

    bool IsVisible(const Rect& area) const;
    const Affine& ToFrame() const { return toFrame; }
    /// The frame's pixels to one pixel of the screen.
    float FrameScale() const { return frameScale; }
    /// `placement` takes the patch's own pixels, from its top left, to the frame's.
    void DrawPatch(const Patch& patch, const Affine& placement, Color color);

    /// Lays each batch's quads side by side in the list, which is only then ready to draw.
    void Finish();

private:
    using Corners = std::array<Vec2, 4>;

    bool IsUpright() const { return toFrame.xAxis.y == 0 && toFrame.yAxis.x == 0; }
    /// The frame's pixels to one unit along each of the node's axes.
    Vec2 PixelsPerLength() const { return {toFrame.xAxis.Length(), toFrame.yAxis.Length()}; }
    /// The look for pictures that are cut, where a rim would not close.
    Look LookWithoutRim() const { return state.look == Look::Grey ? Look::Grey : Look::Normal; }
    /// The sprite's pixels at the resolution that suits drawing all of it at `size`.
    const Patch& Pixels(const Sprite& sprite, Vec2 size, Look look);
    /// The corners of `area` in the frame, counter-clockwise from its bottom left.
    Corners Place(const Rect& area) const;
    /// The same with upright edges on whole pixels, so that neighbours meet exactly.
    Corners PlaceSnapped(const Rect& area) const;
    Pixel Shade(Color color) const;
    void AddPart(const Patch& patch, const Corners& corners, const Rect& part, Pixel color);
    void AddFlat(const Corners& corners, Pixel top, Pixel bottom);
    void AddQuad(const Texture* texture, const std::array<Vertex, 4>& quad, bool opaque, bool exact = false);

    /// Where a batch's quads lie in the frame, beside each batch of the list.
    struct Run {
        Rect bounds;
        /// Each quad's bounds, in the order painted.
        std::vector<Rect> quads;

        bool Overlaps(const Rect& area) const;
    };
    /// Which batch a quad of the list went to, in the order painted.
    struct Placed {
        uint32_t batch;
        /// A flat colour, which samples the white of its batch's page.
        bool flat;
    };

    DrawList& list;
    Atlas& atlas;
    std::vector<Run> runs;
    std::vector<Placed> placed;
    Rect frame;
    float frameScale;
    State state;
    PixelRect scissor;
    Affine toFrame;
    PatchMemo* memo = nullptr;
    /// While the quads drawn are pieces of one large picture, such as the tiles of a wall.
    bool partOfLargeArea = false;
};
