#pragma once

// A frame is drawn in three steps: the tree's graphics are gathered and sorted, each paints itself into a list of
// quads, and the display draws the list. Sprites and glyphs are made at the window's real resolution when they are
// first seen, and share the pages of one atlas.

#include "engine/assets/SpriteLibrary.h"
#include "engine/draw/Lettering.h"
#include "engine/draw/Painter.h"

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
    struct Item {
        const Graphic* graphic;
        Painter::State state;
    };

    /// What decides where the items of a subtree come in the frame: screen after world, then the sorting order.
    struct Rank {
        bool onScreen = false;
        int order = 0;
    };

    void Record(DrawList& list, const Node& root, const Camera* camera, bool withScreen);
    void Gather(const Node& node, Painter::State state, Rank rank);

    Display* display;
    std::unique_ptr<Atlas> atlas;
    SpriteLibrary sprites;
    Lettering lettering;
    /// In the order in which they were enabled.
    std::vector<Ref<Camera>> cameras;

    Vec2 frameSize;
    Affine screenView;
    std::vector<Item> items;
    /// Each item's rank and then its index, as one number to sort by: see `Placing`.
    std::vector<uint64_t> placings;
    DrawList drawn;
};
