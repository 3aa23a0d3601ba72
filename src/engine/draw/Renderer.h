#pragma once

// A frame is drawn in three steps: the tree's graphics are gathered and sorted, each paints itself into a list of
// quads, and the display draws the list. Sprites and glyphs are made at the window's real resolution when they are
// first seen, and share the pages of one atlas.

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Lettering.h"
#include "engine/draw/Painter.h"
#include "engine/machine/Display.h"
#include "engine/scene/Node.h"

class Camera;
class Graphic;
struct Machine;

/// Draws the tree, and owns all that drawing needs. Without a display it still finds sprites and measures text.
class Renderer {
public:
    explicit Renderer(const Machine& machine);
    ~Renderer();

    static Renderer& Current();

    void Draw(const Node& root);
    /// The world alone, as a sprite the size of the screen. None without a display.
    Sprite Snapshot(const Node& root, const Camera& camera, bool blurred);
    /// The middle square of the world as `camera` sees it, `side` pixels across. None without a display.
    Sprite SquareSnapshot(const Node& root, const Camera& camera, int side);
    /// The quads of the last `Draw`. Until the next, `Display::Draw` can replay them with no work by the engine.
    const DrawList& LastFrame() const { return drawn; }
    size_t TextureBytes() const;

    SpriteLibrary& Sprites() { return sprites; }
    Lettering& Letters() { return lettering; }

    void MakeMain(Camera& camera);
    Ref<Camera> MainCamera() const;

private:
    /// A graphic to paint, in as few bytes as will do: a busy frame has a couple of thousand.
    struct Item {
        const Graphic* graphic;
        Affine toFrame;
        Color tint;
        /// In `clips`.
        uint32_t clip;
        Look look;
        bool onScreen;
    };

    /// What a node passes on to its children.
    struct Inherited {
        /// From the node's space to the world, or to the screen under a screen canvas.
        Affine toWorld;
        Color tint;
        int order = 0;
        uint32_t clip = 0;
        Look look = Look::Normal;
        bool onScreen = false;
    };

    void Record(DrawList& list, const Node& root, const Camera* camera, bool withScreen);
    void Gather(const Node& node, Inherited state);

    Display* display;
    std::unique_ptr<Atlas> atlas;
    SpriteLibrary sprites;
    Lettering lettering;
    /// In the order in which they were enabled.
    std::vector<Ref<Camera>> cameras;

    Vec2 frameSize;
    /// From the world or from the screen to the frame's pixels.
    Affine worldView;
    Affine screenView;
    std::vector<Item> items;
    /// The clips in force, in whole pixels of the frame; the first is the frame.
    std::vector<Rect> clips;
    /// Each item's rank and then its index, as one number to sort by: see `Placing`.
    std::vector<uint64_t> placings;
    DrawList drawn;
};
