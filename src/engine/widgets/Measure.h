#pragma once

// Widths are settled first and heights follow from them, which is what wrapped text needs. A node that fills asks
// for as much as its content, so that a parent sized by its children has room for it. None of these include margins.

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Axis.h"

namespace Measure {

/// Overflow below this is rounding, not a reason to wrap a text.
constexpr float Tolerance = 0.01f;

inline Sizing SizingOf(const Node& node, Axis axis) {
    return axis == Axis::X ? node.layout.width : node.layout.height;
}

/// The width that the node asks for.
float Width(const Node& node);
/// The same when its parent has `height` for it to fill, which a picture's width follows.
float Width(const Node& node, float height);
/// The least it can be given: less than `Width` by what its texts can wrap or shrink.
float MinWidth(const Node& node);
/// The height that it asks for at that width.
float Height(const Node& node, float width);

/// The size that a node takes when it is offered `room`, which may be infinite.
Vec2 SizeWithin(const Node& node, Vec2 room);

} // namespace Measure
