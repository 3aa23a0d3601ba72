#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/LayoutGroup.h"

/// Places its children in lines of equal cells, each as large as the largest child. Children that fill share the
/// grid's width instead. The block of cells is centred at the top of the node.
class Grid : public LayoutGroup {
public:
    int columns = 1;
    Vec2 gap;
    /// Of a last line that is short.
    Justify justify = Justify::Start;

    float Width() const override;
    float MinWidth() const override { return Width(); }
    float Height(float width) const override;
    void Arrange() const override;

private:
    /// A grid that is as wide as its content has no empty columns.
    int ColumnsFor(int count) const;
    float CellWidth(const std::vector<Node*>& items, float room) const;
    static float CellHeight(const std::vector<Node*>& items, float cellWidth);

    TEMPLATE_FIELDS(columns, gap, justify)
};
