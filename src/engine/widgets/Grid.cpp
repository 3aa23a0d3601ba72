/*
 * Measures and places children in equal cells, filling lines from the top. Measuring and arranging
 * both gather the children afresh, then settle the column count, the cell width and the cell
 * height at that width, in that order. The height a parent is told therefore matches the cells
 * placed later, as long as the width is the same.
 */
#include "engine/widgets/Grid.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Axis.h"
#include "engine/widgets/Measure.h"

REGISTER_COMPONENT(Grid)

namespace {

// Each cell counts with a gap and the last gap is taken back: 3 cells of 10 with a gap of 2 make
// 34. No cells make 0 rather than a negative gap.
float RunLength(int count, float cell, float gap) {
    return count > 0 ? static_cast<float>(count) * (cell + gap) - gap : 0;
}

} // namespace

float Grid::Width() const {
    const std::vector<Node*> items = Items();
    return RunLength(ColumnsFor(Count(items)), CellWidth(items, Unlimited), gap.x) + Total(padding).x;
}

float Grid::Height(float width) const {
    const std::vector<Node*> items = Items();
    const int perLine = ColumnsFor(Count(items));
    const float cellHeight = CellHeight(items, CellWidth(items, width - Total(padding).x));
    // The division rounds up, so 7 children in 3 columns need (7 + 2) / 3 = 3 lines. It holds for
    // an empty grid too, since `perLine` is at least 1.
    return RunLength((Count(items) + perLine - 1) / perLine, cellHeight, gap.y) + Total(padding).y;
}

void Grid::Arrange() const {
    const std::vector<Node*> items = Items();
    const int perLine = ColumnsFor(Count(items));
    const float room = InnerSize().x;
    const float cellWidth = CellWidth(items, room);
    const Vec2 cell{cellWidth, CellHeight(items, cellWidth)};
    const float blockWidth = RunLength(perLine, cell.x, gap.x);

    for (int i = 0; i < Count(items); ++i) {
        const int line = i / perLine;
        const int inLine = std::min(perLine, Count(items) - line * perLine);
        // Spare room is measured against a whole line of the block, so a full line gets 0 and only
        // a short one moves.
        const Spread spread = SpreadOut(justify, blockWidth - RunLength(inLine, cell.x, gap.x), inLine);
        const Vec2 pitch = cell + gap + Vec2{spread.extraGap, 0};
        const Vec2 corner = Vec2{(room - blockWidth) / 2 + spread.lead, 0} +
                            pitch * Vec2{static_cast<float>(i % perLine), static_cast<float>(line)};

        // The margin is taken out of the cell, and a child smaller than the rest is centred there.
        const Vec2 offered = cell - Total(items[i]->layout.margin);
        const Vec2 size = Measure::SizeWithin(*items[i], offered);
        Place(*items[i], corner + (offered - size) / 2, size);
    }
}

int Grid::ColumnsFor(int count) const {
    // Two children in an Auto grid of 5 columns get 2. The outer limit of 1 keeps an empty grid,
    // or a column count of 0, from dividing by zero.
    return std::max(GetNode().layout.width == Sizing::Auto ? std::min(columns, count) : columns, 1);
}

float Grid::CellWidth(const std::vector<Node*>& items, float room) const {
    const auto perLine = static_cast<float>(ColumnsFor(Count(items)));
    float width = 0;
    for (const Node* item : items) {
        const bool shares = item->layout.width == Sizing::Fill && room < Unlimited;
        // A share is the width at which the cells and their gaps use up the room: 110 with a gap
        // of 10 and 3 columns gives 120 / 3 - 10 = 30. In unlimited room there is nothing to
        // share, so the content decides.
        width = std::max(width, shares ? (room + gap.x) / perLine - gap.x
                                       : Measure::Width(*item) + Total(item->layout.margin).x);
    }
    return width;
}

float Grid::CellHeight(const std::vector<Node*>& items, float cellWidth) {
    float height = 0;
    for (const Node* item : items) {
        const Vec2 margin = Total(item->layout.margin);
        height = std::max(height, Measure::SizeWithin(*item, {cellWidth - margin.x, Unlimited}).y + margin.y);
    }
    return height;
}
