#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Axis.h"
#include "engine/widgets/LayoutGroup.h"

/// Children one after the other: what `Row` and `Column` share.
class LineLayout : public LayoutGroup {
public:
    float gap = 0;
    /// Across the line.
    Align align = Align::Center;
    /// Along the line.
    Justify justify;
    /// Last child first.
    bool reverse = false;

    float Width() const override;
    float MinWidth() const override;
    float Height(float width) const override;
    void Arrange() const override;

protected:
    LineLayout(Axis direction, Justify defaultJustify) : justify(defaultJustify), axis(direction) {}

private:
    struct Item {
        Node* node;
        Vec2 size;

        Vec2 OuterSize() const { return size + Total(node->layout.margin); }
    };

    /// The children with the sizes that they take in that much room, which may be unlimited.
    std::vector<Item> Fit(Vec2 room) const;
    /// Whether the child takes a share of what the others leave.
    bool Shares(const Node& child) const;
    void ShareOut(std::vector<Item>& items, float room) const;
    void Squeeze(std::vector<Item>& items, float room) const;
    /// From the end of one child to the start of the next.
    float Spacing(const Item& before, const Item& after) const;
    float Length(const std::vector<Item>& items) const;
    /// The size of the whole line, with the padding.
    Vec2 Extent(const std::vector<Item>& items) const;

    Axis axis;
    TEMPLATE_FIELDS(gap, align, justify, reverse)
};

/// Places its children from left to right.
class Row : public LineLayout {
public:
    Row() : LineLayout(Axis::X, Justify::Center) {}
};

/// Places its children from top to bottom.
class Column : public LineLayout {
public:
    Column() : LineLayout(Axis::Y, Justify::Start) {}
};
