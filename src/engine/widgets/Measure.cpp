/*
 * Works out the size a node asks for: from its fixed size, else its group, its graphic or its
 * children. Groups call back into these functions for their own children, so one question can run
 * down a whole subtree. Answers are kept in the node's `layoutMemo` and reused until it needs
 * layout again. SizeWithin joins the two sides, settling the width before asking for the height at
 * that width.
 */
#include "engine/widgets/Measure.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Axis.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Stack.h"

namespace Measure {

namespace {

constexpr float Unlimited = LayoutGroup::Unlimited;

/// The node's picture, when it has a shape to keep and decides the node's size.
Ref<Image> ShapedImage(const Node& node) {
    const Ref<Image> image = node.GetComponent<Image>();
    // A group decides the node's size itself, and a tiled picture has no shape to keep. The same
    // goes for a sliced one, ruled out below.
    if (!image || LayoutGroup::Of(node) || image->fit == Image::Fit::Tile)
        return nullptr;
    const Sprite& sprite = image->GetSprite();
    return sprite && sprite.Slice() == Insets{} ? image : nullptr;
}

/// Width over height.
float Aspect(const Image& image) {
    const Vec2 natural = image.PreferredSize(Unlimited);
    // A picture without a natural size counts as square, which also keeps ContentHeight from
    // dividing by zero.
    return natural.x > 0 && natural.y > 0 ? natural.x / natural.y : 1;
}

/// The graphic that decides one side of the node. A backdrop that fills has no size of its own to insist on.
Ref<Graphic> SizingGraphic(const Node& node, Axis axis) {
    const Ref<Graphic> graphic = node.GetComponent<Graphic>();
    // Only pictures are passed over here. A text that fills still reports its size, so a parent
    // sized by its content makes room for it.
    const bool backdrop = graphic.As<Image>() && SizingOf(node, axis) == Sizing::Fill && !ShapedImage(node);
    return backdrop ? nullptr : graphic;
}

float ContentWidth(const Node& node) {
    if (const LayoutGroup* const group = LayoutGroup::Of(node))
        return group->Width();
    // A fixed height is known before any width, so the width can follow: 50 high at an aspect of 2
    // asks for 100.
    if (const Ref<Image> image = ShapedImage(node); image && node.layout.height == Sizing::Fixed)
        return node.Size().y * Aspect(*image);
    if (const Ref<Graphic> graphic = SizingGraphic(node, Axis::X))
        return graphic->PreferredSize(Unlimited).x;
    return Stack::WidestChild(node, Width);
}

float ContentHeight(const Node& node, float width) {
    if (const LayoutGroup* const group = LayoutGroup::Of(node))
        return group->Height(width);
    if (const Ref<Image> image = ShapedImage(node))
        return width / Aspect(*image);
    // A text is asked at the given width because it may wrap there, while a picture answers with
    // its natural height.
    if (const Ref<Graphic> graphic = SizingGraphic(node, Axis::Y))
        return graphic->PreferredSize(graphic.As<Image>() ? Unlimited : width).y;
    return Stack::TallestChild(node, width);
}

} // namespace

float Width(const Node& node) {
    if (node.layout.width == Sizing::Fixed)
        return std::max(node.SizeDelta().x, 0.0f);
    std::optional<float>& known = node.layoutMemo.contentWidth;
    // While the node still needs layout the remembered width may be out of date, so every call
    // measures again.
    if (!known || node.NeedsLayout())
        known = ContentWidth(node);
    return *known;
}

float Width(const Node& node, float height) {
    // This answer depends on the height offered, so it bypasses the memo, which holds the width
    // asked for without one.
    if (node.layout.width == Sizing::Auto && node.layout.height == Sizing::Fill && height < Unlimited)
        if (const Ref<Image> image = ShapedImage(node))
            return height * Aspect(*image);
    return Width(node);
}

float MinWidth(const Node& node) {
    if (node.layout.width == Sizing::Fixed)
        return Width(node);
    if (const LayoutGroup* const group = LayoutGroup::Of(node))
        return group->MinWidth();
    const Ref<Graphic> graphic = node.GetComponent<Graphic>();
    // Texts and nodes that fill can shrink to nothing; anything else without a group insists on
    // its full width.
    const bool givesWay = node.layout.width == Sizing::Fill || (graphic && !graphic.As<Image>());
    return givesWay ? 0 : Width(node);
}

float Height(const Node& node, float width) {
    if (node.layout.height == Sizing::Fixed)
        return std::max(node.SizeDelta().y, 0.0f);
    // One width is remembered at a time: asking at 100 and then at 80 measures twice, and asking
    // at 80 again reuses the second answer.
    std::optional<Vec2>& known = node.layoutMemo.contentAtWidth;
    if (!known || known->x != width || node.NeedsLayout())
        known = Vec2{width, ContentHeight(node, width)};
    return known->y;
}

Vec2 SizeWithin(const Node& node, Vec2 room) {
    // Margins larger than the room make it negative, which counts as no room.
    room = {std::max(room.x, 0.0f), std::max(room.y, 0.0f)};
    float width = room.x;
    if (node.layout.width != Sizing::Fill || room.x == Unlimited) {
        width = Width(node, room.y);
        if (width > room.x + Tolerance)
            width = std::clamp(MinWidth(node), room.x, width);
    }
    return {width, node.layout.height == Sizing::Fill && room.y < Unlimited ? room.y : Height(node, width)};
}

} // namespace Measure
