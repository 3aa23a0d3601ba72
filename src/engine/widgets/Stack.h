#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/LayoutGroup.h"

/// Lays its children over each other, each by its own anchor and position within the padding, and is as large as the
/// largest.
class Stack : public LayoutGroup {
public:
    // A node with no group and nothing to draw is measured in the same way.
    static float WidestChild(const Node& node, float (*widthOf)(const Node&));
    static float TallestChild(const Node& node, float width);

    float Width() const override;
    float MinWidth() const override;
    float Height(float width) const override;
    void Arrange() const override;
};
