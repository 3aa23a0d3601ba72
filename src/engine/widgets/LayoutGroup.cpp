/*
 * Supplies what concrete groups build on: finding a node's enabled group, choosing the children
 * that take part, and turning spare room into offsets. Groups reckon rightwards and downwards from
 * the padded top left, and Place converts that into anchors and a position whose y grows upwards.
 */
#include "engine/widgets/LayoutGroup.h"

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Axis.h"

const LayoutGroup* LayoutGroup::Of(const Node& node) {
    for (const auto& component : node.Components())
        if (const auto* const group = dynamic_cast<const LayoutGroup*>(component.get()); group && group->IsEnabled())
            return group;
    return nullptr;
}

bool LayoutGroup::IsInFlow(const Node& child) {
    return child.IsActiveSelf() && !child.layout.floating && !child.IsCondemned();
}

// Negative spare room passes through Center and End, so a line that is too long sticks out at both
// ends or at the start. SpaceBetween never pulls children together: 30 spare among 4 children adds
// 10 to each gap, and a lone child stays at the start.
LayoutGroup::Spread LayoutGroup::SpreadOut(Justify justify, float spare, int count) {
    switch (justify) {
    case Justify::Start: return {};
    case Justify::Center: return {.lead = spare / 2};
    case Justify::End: return {.lead = spare};
    case Justify::SpaceBetween:
        return {.extraGap = count > 1 ? std::max(spare, 0.0f) / static_cast<float>(count - 1) : 0};
    }
    return {};
}

float LayoutGroup::Lead(Align align, float spare) {
    if (align == Align::Start)
        return 0;
    return align == Align::Center ? spare / 2 : spare;
}

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items;
    for (const auto& child : GetNode().ChildNodes())
        if (IsInFlow(*child))
            items.push_back(child.get());
    return items;
}

Vec2 LayoutGroup::InnerSize() const {
    return GetNode().Size() - Total(padding);
}

void LayoutGroup::Place(Node& child, Vec2 corner, Vec2 size) const {
    constexpr Vec2 TopLeft{0, 1};
    const Insets& margin = child.layout.margin;
    const Vec2 topLeft{padding.left + corner.x + margin.left, -(padding.top + corner.y + margin.top)};
    child.SetAnchors({TopLeft, TopLeft});
    child.SetSizeDelta(size);
    // With both anchors on one point the size delta is the size itself. The pivot is what gets
    // positioned, so a 40 by 20 child with a central pivot lands 20 right of and 10 below its
    // corner.
    child.SetAnchoredPosition(topLeft + size * (child.Pivot() - TopLeft));
}
