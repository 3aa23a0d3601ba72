#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Fields.h"

/// A sprite in its node's rectangle. A sliced sprite stretches, and any other keeps its shape, unless `fit` says so.
class Image : public Graphic {
public:
    static constexpr bool SizesToContent = true;

    enum class Fit { Natural, Stretch, Contain, Cover, Tile };
    friend ENUM_NAMES(Fit, Natural, Stretch, Contain, Cover, Tile)
    /// How a part of the picture is shown. A sliced sprite filled along an axis keeps both its ends.
    enum class Fill { Horizontal, Vertical, Radial };
    friend ENUM_NAMES(Fill, Horizontal, Vertical, Radial)

    Fit fit = Fit::Natural;
    Fill fill = Fill::Horizontal;
    /// Without a sprite: true paints the rectangle in `color` (down to `colorBelow`, when given), false nothing.
    bool solid = false;
    std::optional<Color> colorBelow;
    /// Shifts a tiled picture, in tiles.
    Vec2 tileOffset;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    /// Gives the node the sprite's own size.
    void SetNativeSize();
    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void Paint(Painter& painter) const override;
    Vec2 PreferredSize(float width) const override;

private:
    bool KeepsShape() const;
    /// `shown` is the filled share of each side.
    void PaintSliced(Painter& painter, const Rect& rect, Vec2 shown) const;
    void PaintPlain(Painter& painter, const Rect& rect, Vec2 shown) const;

    Sprite sprite;
    float fillAmount = 1;
    /// Spares the search for its patch in the next frame.
    mutable PatchMemo patchMemo;
    TEMPLATE_FIELDS(sprite, fit, fill, fillAmount, solid, colorBelow, tileOffset)
};
