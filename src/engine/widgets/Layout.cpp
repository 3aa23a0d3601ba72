#include "engine/widgets/Layout.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Axis.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Measure.h"

namespace Layout {

namespace {

/// Anchors a node to both edges where it fills, as it is not after a time in a row, a column or a grid.
void StretchWhereFilling(Node& node) {
    const Insets& margin = node.layout.margin;
    const Vec2 inset = Vec2{margin.left, margin.bottom} - Total(margin) * node.Pivot();
    Rect anchors = node.Anchors();
    Vec2 sizeDelta = node.SizeDelta();
    Vec2 position = node.AnchoredPosition();
    for (const Axis axis : BothAxes) {
        if (Measure::SizingOf(node, axis) != Sizing::Fill || Along(axis, anchors.Size()) != 0)
            continue;
        Along(axis, anchors.min) = 0;
        Along(axis, anchors.max) = 1;
        Along(axis, sizeDelta) = -Along(axis, Total(margin));
        Along(axis, position) = Along(axis, inset);
    }
    node.SetAnchors(anchors);
    node.SetSizeDelta(sizeDelta);
    node.SetAnchoredPosition(position);
}

/// Gives a node that its anchors place the size of its content, on the sides that ask for it.
void FitToContent(Node& node) {
    if (node.layout.width != Sizing::Auto && node.layout.height != Sizing::Auto)
        return;
    Vec2 size = node.Size();
    if (node.layout.width == Sizing::Auto)
        size.x = Measure::Width(node, size.y);
    if (node.layout.height == Sizing::Auto)
        size.y = Measure::Height(node, size.x);
    node.SetSize(size);
}

bool IsStale(const Node& node) {
    return node.NeedsLayout() || node.Size() != node.layoutMemo.size;
}

/// Lays out everything below a node whose own size is settled.
void Arrange(Node& node) {
    const LayoutGroup* const group = node.ChildCount() > 0 ? LayoutGroup::Of(node) : nullptr;
    if (group)
        group->Arrange();
    for (const auto& child : node.ChildNodes()) {
        if (!child->IsActiveSelf() || child->IsCondemned() || !IsStale(*child))
            continue;
        if (!group || child->layout.floating) {
            StretchWhereFilling(*child);
            FitToContent(*child);
        }
        Arrange(*child);
    }
    node.layoutMemo = {.size = node.Size(), .shift = node.layoutMemo.shift};
    node.MarkLaidOut();
}

} // namespace

void Rebuild(Node& node) {
    // From the very top, which costs only what has changed; then each hidden subtree on the way down, which that skips.
    const Ref<Node> parent = node.Parent();
    if (!parent)
        return Update(node);
    Rebuild(*parent);
    if (node.IsActiveSelf() || !IsStale(node))
        return;
    FitToContent(node);
    Update(node);
}

void Update(Node& root) {
    if (IsStale(root))
        Log::Guarded("layout", [&] { Arrange(root); });
}

} // namespace Layout
