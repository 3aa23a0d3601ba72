/*
 * Measures and places children that lie over one another. Width and height are the largest child's
 * need, margin included, plus the padding, so an empty stack is just its padding. `Arrange` sizes
 * a child and shifts it for the padding, on top of the position it already had.
 */
#include "engine/widgets/Stack.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Axis.h"
#include "engine/widgets/Measure.h"

REGISTER_COMPONENT(Stack)

namespace {

/// A child that is placed by its anchor has a margin only where it fills.
Vec2 MarginOf(const Node& child) {
    const Vec2 margin = Total(child.layout.margin);
    return {child.layout.width == Sizing::Fill ? margin.x : 0, child.layout.height == Sizing::Fill ? margin.y : 0};
}

} // namespace

float Stack::WidestChild(const Node& node, float (*widthOf)(const Node&)) {
    float widest = 0;
    for (const auto& child : node.ChildNodes())
        if (IsInFlow(*child))
            widest = std::max(widest, widthOf(*child) + MarginOf(*child).x);
    return widest;
}

float Stack::TallestChild(const Node& node, float width) {
    float tallest = 0;
    for (const auto& child : node.ChildNodes()) {
        if (!IsInFlow(*child))
            continue;
        const Vec2 margin = MarginOf(*child);
        // Height can depend on width, so the child is measured at the width its margin leaves.
        tallest = std::max(tallest, Measure::SizeWithin(*child, {width - margin.x, Unlimited}).y + margin.y);
    }
    return tallest;
}

float Stack::Width() const {
    return WidestChild(GetNode(), Measure::Width) + Total(padding).x;
}

float Stack::MinWidth() const {
    return WidestChild(GetNode(), Measure::MinWidth) + Total(padding).x;
}

float Stack::Height(float width) const {
    return TallestChild(GetNode(), width - Total(padding).x) + Total(padding).y;
}

void Stack::Arrange() const {
    for (Node* child : Items()) {
        const Vec2 size = Measure::SizeWithin(*child, InnerSize() - MarginOf(*child));
        const Vec2 anchored = child->Size();
        child->SetSize({child->layout.width == Sizing::Fixed ? anchored.x : size.x,
                        child->layout.height == Sizing::Fixed ? anchored.y : size.y});

        // With stretched anchors, the pivot picks the point between them.
        const Vec2 anchor = child->Anchors().min + child->Anchors().Size() * child->Pivot();
        // Padding of 10 left and 20 right shifts a left anchor by 10, a centred one by -5 and a
        // right one by -20.
        const Vec2 shift = Vec2{padding.left, padding.bottom} - Total(padding) * anchor;
        // Only the difference from the last shift is added, so arranging again does not push the
        // child further.
        const Vec2 change = shift - std::exchange(child->layoutMemo.shift, shift);
        child->SetAnchoredPosition(child->AnchoredPosition() + change);
    }
}
