#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Fields.h"

/// A sprite in the world: at its own size (`PixelsPerUnit` to a unit) around its own pivot. Given a `drawSize`, it is
/// sliced, stretched or tiled to that. To show a tree of them among widgets, scale its parent by `PixelsPerUnit`.
class SpriteRenderer : public Graphic {
public:
    Sprite sprite;
    std::optional<Vec2> drawSize;
    bool tiled = false;

    /// What it covers in its node's space.
    Rect LocalBounds() const;

    void Paint(Painter& painter) const override;

private:
    /// Spares the search for its patch in the next frame.
    mutable PatchMemo patchMemo;
    TEMPLATE_FIELDS(sprite, drawSize, tiled)
};
