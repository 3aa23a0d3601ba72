/*
 * Paints a sprite in its node's space, tiled, sliced or stretched to `drawSize`, or at its own
 * size when none is set.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(SpriteRenderer)

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 size = drawSize.value_or(sprite.Size() / PixelsPerUnit);
    // With a pivot of 0.5, 0.5, a size of 2 by 4 runs from -1, -2 to 1, 2.
    const Vec2 corner = -size * sprite.Pivot();
    return {corner, corner + size};
}

void SpriteRenderer::Paint(Painter& painter) const {
    painter.Remember(patchMemo);
    if (drawSize && tiled)
        painter.DrawTiled(sprite, LocalBounds(), sprite.Size() / PixelsPerUnit, {}, color);
    else if (drawSize && sprite.Slice() != Insets{})
        painter.DrawSliced(sprite, LocalBounds(), 1 / PixelsPerUnit, color);
    else
        painter.Draw(sprite, LocalBounds(), color);
}
