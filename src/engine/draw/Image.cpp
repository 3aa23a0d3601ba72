/*
 * Draws a sprite, or a plain rectangle when there is none, inside its node. Painting turns the
 * fill amount into a share of each side, then takes one route: solid colour, tiles, sliced parts
 * or a plain quad. A new sprite asks for a new layout only when its size differs.
 */
#include "engine/draw/Image.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(Image)

namespace {

Rect Around(Vec2 center, Vec2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
}

/// The share `shown` of each side of `rect`, from its bottom left.
Rect Portion(const Rect& rect, Vec2 shown) {
    return {rect.min, rect.max - rect.Size() * (Vec2{1, 1} - shown)};
}

} // namespace

void Image::SetSprite(Sprite value) {
    // Compared before the move, which overwrites the old size.
    const bool resized = value.Size() != sprite.Size();
    sprite = std::move(value);
    if (resized)
        ContentResized();
}

void Image::SetNativeSize() {
    if (sprite)
        GetNode().SetSize(sprite.Size());
}

Vec2 Image::PreferredSize(float /*width*/) const {
    return sprite.Size();
}

bool Image::KeepsShape() const {
    return fit == Fit::Contain || (fit == Fit::Natural && sprite.Slice() == Insets{});
}

void Image::Paint(Painter& painter) const {
    const Rect rect = GetNode().LocalRect();
    if (fillAmount <= 0 || rect.IsEmpty())
        return;

    // A radial fill leaves both shares at 1; the plain route cuts the sector instead.
    const Vec2 shown{fill == Fill::Horizontal ? fillAmount : 1, fill == Fill::Vertical ? fillAmount : 1};
    painter.Remember(patchMemo);
    if (!sprite) {
        if (solid)
            painter.Fill(Portion(rect, shown), color, colorBelow.value_or(color));
    } else if (fit == Fit::Tile) {
        painter.DrawTiled(sprite, Portion(rect, shown), sprite.Size(), tileOffset, color);
    } else if (sprite.Slice() != Insets{} && !KeepsShape() && fit != Fit::Cover && fill != Fill::Radial) {
        PaintSliced(painter, rect, shown);
    } else {
        PaintPlain(painter, rect, shown);
    }
}

void Image::PaintSliced(Painter& painter, const Rect& rect, Vec2 shown) const {
    const Insets slice = sprite.Slice();
    const Vec2 borders{slice.left + slice.right, slice.top + slice.bottom};
    const Vec2 size = rect.Size();
    // An axis without borders divides to infinity and so sets no limit.
    const float unit = std::min({1.0f, size.x / borders.x, size.y / borders.y});

    // A bar shorter than its two ends becomes a shrinking bead, which stays inside the round end of its track.
    Rect bar = Portion(rect, shown);
    // With borders of 40 by 20, a 200 by 20 rectangle filled horizontally to 0.1 gives a 20 by 20
    // bar: the bead is 0.5 and the bar ends up 20 by 10.
    const float bead = std::min({1.0f, bar.Size().x / (borders.x * unit), bar.Size().y / (borders.y * unit)});
    bar = Around(bar.Center(), bar.Size() * (fill == Fill::Horizontal ? Vec2{1, bead} : Vec2{bead, 1}));
    painter.DrawSliced(sprite, bar, unit, color);
}

void Image::PaintPlain(Painter& painter, const Rect& rect, Vec2 shown) const {
    const Vec2 stretch{rect.Size().x / sprite.Size().x, rect.Size().y / sprite.Size().y};
    const Rect area = KeepsShape() ? Around(rect.Center(), sprite.Size() * std::min(stretch.x, stretch.y)) : rect;
    // Covering a 200 by 200 square, a 100 by 50 sprite stretches by 2 and 4, so the middle half of
    // its width is shown.
    const Rect part = Around({0.5f, 0.5f}, fit == Fit::Cover ? stretch / std::max(stretch.x, stretch.y) : Vec2{1, 1});
    if (fill == Fill::Radial && fillAmount < 1)
        painter.DrawSector(sprite, area, fillAmount, color);
    else
        painter.Draw(sprite, Portion(area, shown), color, Portion(part, shown));
}
