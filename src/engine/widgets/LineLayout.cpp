/*
 * Lays children out in one line, with `axis` choosing the direction for rows and columns alike.
 * Fit measures each child by its content, lets ShareOut divide what is left among those that fill,
 * and in a row has Squeeze remove any excess before heights are taken at the final widths. Height
 * and Arrange both go through Fit, while Width and MinWidth only add up what the children ask for.
 * Sizes inside these steps exclude the padding, which Extent adds at the end.
 */
#include "engine/widgets/LineLayout.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Axis.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Measure.h"

REGISTER_COMPONENT(Row)
REGISTER_COMPONENT(Column)

namespace {

// Each step halves the range, so 20 of them narrow a room of 1000 to about 0.001.
constexpr int SqueezeBisections = 20;

Axis Across(Axis axis) {
    return axis == Axis::X ? Axis::Y : Axis::X;
}

/// The ink that a text as wide as its letters keeps beside them for its outline, or 0 when it is not such a text.
float OutlineBeside(const Node& node, float width) {
    const Ref<Text> text = node.GetComponent<Text>();
    return text && width > 0 && node.layout.width == Sizing::Auto && !LayoutGroup::Of(node) ? text->outline : 0;
}

} // namespace

float LineLayout::Width() const {
    const float height = GetNode().layout.height == Sizing::Fixed ? InnerSize().y : Unlimited;
    std::vector<Item> items;
    for (Node* child : Items()) {
        // Only a row of fixed height knows the height its children will have while widths are
        // still being asked for. A picture that fills that height can then answer with the width
        // that follows from it.
        const float offered = axis == Axis::X ? height - Total(child->layout.margin).y : Unlimited;
        items.push_back({child, {Measure::Width(*child, offered), 0}});
    }
    // Gives all the sharers the width of the widest, because Fit will later divide the room
    // equally: sharers that want 30 and 50 must ask for 100 together, or the second would come out
    // too narrow.
    if (axis == Axis::X)
        ShareOut(items, Unlimited);
    return Extent(items).x;
}

float LineLayout::MinWidth() const {
    std::vector<Item> items;
    for (Node* child : Items())
        items.push_back({child, {Measure::MinWidth(*child), 0}});
    return Extent(items).x;
}

float LineLayout::Height(float width) const {
    // Padding comes off before the children are fitted, and Extent puts it back on the result.
    return Extent(Fit({width - Total(padding).x, Unlimited})).y;
}

void LineLayout::Arrange() const {
    const Vec2 room = InnerSize();
    std::vector<Item> items = Fit(room);
    // Turned round only after the sizes are settled, so the order changes places and not sizes.
    // `justify` still counts from the left or the top.
    if (reverse)
        std::ranges::reverse(items);

    const Axis across = Across(axis);
    const Spread spread = SpreadOut(justify, Along(axis, room) - Length(items), Count(items));
    Vec2 corner;
    Along(axis, corner) = spread.lead;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // Worked out anew for each child, as the children differ in size across the line. One
        // larger than the room gets a negative lead when centred and sticks out evenly.
        Along(across, corner) = Lead(align, Along(across, room - item.OuterSize()));
        Place(*item.node, corner, item.size);
        if (i + 1 < items.size())
            Along(axis, corner) += Along(axis, item.OuterSize()) + Spacing(item, items[i + 1]) + spread.extraGap;
    }
}

std::vector<LineLayout::Item> LineLayout::Fit(Vec2 room) const {
    std::vector<Item> items;
    for (Node* child : Items()) {
        Vec2 offered = room - Total(child->layout.margin);
        // Unlimited along the line, so that every child first reports its content there. Across
        // the line the real room applies, and a child that fills takes it.
        Along(axis, offered) = Unlimited;
        items.push_back({child, Measure::SizeWithin(*child, offered)});
    }
    ShareOut(items, Along(axis, room));
    if (axis == Axis::Y) {
        // The shares have only now fixed these heights, and a picture's width can follow from its
        // height, so the sharers are measured once more.
        for (Item& item : items)
            if (Shares(*item.node))
                item.size = Measure::SizeWithin(*item.node, {room.x - Total(item.node->layout.margin).x, item.size.y});
        return items;
    }

    Squeeze(items, room.x);
    // Narrower widths can wrap texts onto more lines, so heights are taken again after the
    // squeeze. A child that fills a limited height already has it and keeps it.
    for (Item& item : items)
        if (item.node->layout.height != Sizing::Fill || room.y == Unlimited)
            item.size.y = Measure::Height(*item.node, item.size.x);
    return items;
}

bool LineLayout::Shares(const Node& child) const {
    // A line that is as long as its children leaves nothing over, so there they keep the size of their content.
    return Measure::SizingOf(child, axis) == Sizing::Fill && Measure::SizingOf(GetNode(), axis) != Sizing::Auto;
}

void LineLayout::ShareOut(std::vector<Item>& items, float room) const {
    float sharers = 0;
    float largest = 0;
    for (Item& item : items) {
        if (!Shares(*item.node))
            continue;
        ++sharers;
        // Setting the sharers to 0 here lets Length below count only the other children, all
        // margins and the gaps.
        largest = std::max(largest, std::exchange(Along(axis, item.size), 0));
    }
    if (sharers == 0)
        return;

    // With a room of 100, of which 40 is taken, two sharers get 30 each. When the others already
    // overflow, the sharers get 0 and not a negative size.
    const float share = room == Unlimited ? largest : std::max(room - Length(items), 0.0f) / sharers;
    for (Item& item : items)
        if (Shares(*item.node))
            Along(axis, item.size) = share;
}

// Searches for one common width limit that removes the excess. Widths of 30 and 100 in a room of
// 90 without gaps are 40 too long, and a limit near 60 takes all of it from the second child. If
// even the least widths do not fit, `fits` stays 0, every child drops to its least width and the
// line overflows.
void LineLayout::Squeeze(std::vector<Item>& items, float room) const {
    const float excess = Length(items) - room;
    if (excess <= Measure::Tolerance)
        return;

    // The widest give way first, so that a figure beside a long sentence keeps its size.
    std::vector<float> least;
    // A share can be smaller than the child's least width. Taking the smaller of the two keeps the
    // bounds of the clamp below in order, which std::clamp requires.
    for (const Item& item : items)
        least.push_back(std::min(Measure::MinWidth(*item.node), item.size.x));
    const auto capped = [&](size_t i, float cap) { return std::clamp(cap, least[i], items[i].size.x); };
    float fits = 0;
    float tooWide = std::max(room, 0.0f);
    for (int step = 0; step < SqueezeBisections; ++step) {
        const float cap = (fits + tooWide) / 2;
        float saved = 0;
        for (size_t i = 0; i < items.size(); ++i)
            saved += items[i].size.x - capped(i, cap);
        (saved >= excess ? fits : tooWide) = cap;
    }
    // `fits` is the end of the range that saved enough, so rounding leaves the line slightly short
    // rather than too long.
    for (size_t i = 0; i < items.size(); ++i)
        items[i].size.x = capped(i, fits);
}

float LineLayout::Spacing(const Item& before, const Item& after) const {
    if (axis != Axis::X)
        return gap;
    // Two texts side by side, a count and its need say, lay their outlines over each other, so that their letters
    // follow as in one text and only `gap` stands between them.
    const float left = OutlineBeside(*before.node, before.size.x);
    const float right = OutlineBeside(*after.node, after.size.x);
    // A gap of 4 between outlines of 2 and 3 becomes -1, a slight overlap. If either neighbour has
    // no such outline, the gap stays whole.
    return left > 0 && right > 0 ? gap - left - right : gap;
}

float LineLayout::Length(const std::vector<Item>& items) const {
    float length = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        length += Along(axis, items[i].OuterSize());
        if (i > 0)
            length += Spacing(items[i - 1], items[i]);
    }
    return length;
}

// Along the line the lengths add up; across it the largest child counts, margin included. An empty
// line is as large as its padding.
Vec2 LineLayout::Extent(const std::vector<Item>& items) const {
    const Axis across = Across(axis);
    Vec2 extent;
    Along(axis, extent) = Length(items);
    for (const Item& item : items)
        Along(across, extent) = std::max(Along(across, extent), Along(across, item.OuterSize()));
    return extent + Total(padding);
}
