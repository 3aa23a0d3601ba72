#pragma once

// Drawing walks the tree and gathers every running `Graphic`. Those in the world come first, seen through the main
// camera; those under a screen canvas follow. Within each, the sorting order decides and then the order in the tree.
// Taps go through the same list backwards.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

class Painter;
struct AtlasEntry;

/// The size of the screen in the pixels that templates and input use, whatever the window's size.
constexpr Vec2 ScreenSize{1080, 1920};

/// What a graphic keeps of the patch that it drew last, so that the next frame need not look for it. It holds as long
/// as the sprite, the scale it is drawn at, the look and the atlas's generation stay the same.
struct PatchMemo {
    uint32_t sprite = 0;
    Vec2 scale;
    float frameScale = 0;
    Look look = Look::Normal;
    uint64_t generation = 0;
    AtlasEntry* entry = nullptr;
};

/// A component that is drawn.
class Graphic : public Component {
public:
    Color color;
    /// Stops taps within the node's rectangle, as a panel or a dimmer does. Buttons and lists do so by themselves.
    bool blocksTaps = false;

    const Graphic* AsGraphic() const final { return this; }
    /// Draws in the node's local space.
    virtual void Paint(Painter& painter) const = 0;
    /// The size that its content asks for, given the width it may take (infinite when that is free too).
    virtual Vec2 PreferredSize(float /*width*/) const { return {}; }

protected:
    /// Asks for a new layout if the node takes its size from its content.
    void ContentResized() const {
        const LayoutHints& hints = GetNode().layout;
        if (hints.width == Sizing::Auto || hints.height == Sizing::Auto)
            GetNode().InvalidateLayout();
    }

private:
    TEMPLATE_FIELDS(color, blocksTaps)
};
