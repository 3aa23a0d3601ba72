/*
 * Drives a list that shows many items with few slots, moving the slots along and filling them
 * again as the content scrolls. The list's fill callback records which item each slot node holds,
 * and the click callback looks the tapped node up in the same map. ExpectItemsInPlace then asks
 * the input which widget lies at each visible cell and compares its recorded item with the index
 * that belongs there. This way the tests check what a finger would hit, not the list's own
 * bookkeeping.
 */
#include "engine/widgets/RecycleScrollRect.h"

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "support/WidgetTest.h"

#include <map>

namespace {

/// The cells are 100 by 100, gaps included.
class RecycleScrollRectTest : public WidgetTest {
protected:
    void SetUp() override { Assets::AddTemplate(slot, R"(<Node component="Button" size="90"/>)"); }

    void ShowList(const std::string& attributes, int count) {
        Show(R"(<RecycleScrollRect id="list" widthSpace="10" heightSpace="10" )" + attributes +
             R"(><Node id="content"/></RecycleScrollRect>)");
        // Both callbacks are set before the slots are made, so the first filling is recorded too.
        // A slot that is reused overwrites its earlier item.
        List().OnDragIndex = [this](int index, const Ref<Node>& filled) { shown[filled.Get()] = index; };
        List().OnClickSlot = [this](const Ref<Node>& tapped) { clicked.push_back(shown.at(tapped.Get())); };
        List().SetSlotObject(slot, count);
    }
    RecycleScrollRect& List() const { return Get<RecycleScrollRect>("list"); }

    /// Every cell in the view shows the item that belongs there, and none shows one past the last.
    void ExpectItemsInPlace() {
        const Rect content = NodeAt("content").WorldRect();
        // Runs past the last item by the length of one line, to see that those cells are empty.
        // With 61 items in lines of 3, index 60 is the last item and 61 to 63 must find nothing.
        for (int index = 0; index < List().dataSize() + List().DivCnt; ++index) {
            const int line = index / List().DivCnt;
            const int cell = index % List().DivCnt;
            const Vec2 cells = List().horizontal ? Vec2(line, cell) : Vec2(cell, line);
            const Vec2 middle{content.min.x + 50 + 100 * cells.x, content.max.y - 50 - 100 * cells.y};
            if (!NodeAt("list").WorldRect().Contains(middle))
                continue;
            // A node that was never filled as a slot, or no node, counts as -1, which is what is
            // expected past the last item.
            const auto found = shown.find(Input::WidgetAt(middle).Get());
            EXPECT_EQ(found == shown.end() ? -1 : found->second, index < List().dataSize() ? index : -1);
        }
    }

    const AssetKey slot{"Test/Slot"};
    std::map<const Node*, int> shown;
    std::vector<int> clicked;
};

TEST_F(RecycleScrollRectTest, MakesOnlyTheSlotsThatTheViewNeeds) {
    const std::tuple<const char*, int, size_t> cases[] = {
        {R"(size="100 500")", 99, 8},
        {R"(size="100 500")", 3, 3},
        {R"(size="100 500")", 0, 0},
        {R"(size="300 400" DivCnt="3")", 99, 18},
        {R"(size="800 400" DivCnt="8")", 99, 36},
        {R"(size="500 200" DivCnt="2" horizontal="true")", 99, 14},
    };
    for (const auto& [attributes, count, slots] : cases) {
        ShowList(attributes, count);
        // The view of 100 by 500 shows five cells and gets 8 slots for 99 items, but 3 items make
        // just 3 slots and none make none.
        EXPECT_EQ(List().SlotList.size(), slots) << attributes;
    }
}

TEST_F(RecycleScrollRectTest, ShowsTheRightItemsHoweverItIsMoved) {
    for (const char* attributes :
         {R"(size="100 500")", R"(size="300 450" DivCnt="3")", R"(size="500 200" DivCnt="2" horizontal="true")"}) {
        SCOPED_TRACE(attributes);
        ShowList(attributes, 61);
        ExpectItemsInPlace();
        // Each direction gets a short turn and one far beyond the end. The odd 61 leaves the last
        // line partly filled for lines of 2 and of 3.
        for (const float notches : {-3.0f, -99.0f, 2.0f, 99.0f}) {
            TurnWheel(Middle("list"), notches);
            ExpectItemsInPlace();
        }
        // One frame takes the content from end to end, and beyond.
        for (const float distance : {90000.0f, -90000.0f}) {
            Drag(Middle("list"), List().horizontal ? Vec2{-distance, 0} : Vec2{0, distance}, 1);
            Lift();
            StepSeconds(2);
            const Vec2 position = List().NormalizedPosition();
            // The vertical position is 1 at the top and 0 at the bottom, while the horizontal one
            // grows from 0 to 1. Turning the vertical one round makes 1 mean the far end for both.
            EXPECT_EQ(List().horizontal ? position.x : 1 - position.y, distance > 0 ? 1 : 0);
            ExpectItemsInPlace();
        }
    }
}

TEST_F(RecycleScrollRectTest, RefreshingAndRebuildingReuseTheSlots) {
    ShowList(R"(size="300 450" DivCnt="3")", 61);
    List().SetVerticalPosition(0);
    List().Refresh();
    ExpectItemsInPlace();

    for (const int count : {4, 0, 40}) {
        // The list stands at its end when the count changes, so shrinking to 4 or 0 items must
        // also bring the content back. The 18 slots stay as children even when fewer are needed,
        // and 40 items add none.
        List().SetVerticalPosition(0);
        List().SetSlotObject(slot, count);
        ExpectItemsInPlace();
        EXPECT_EQ(NodeAt("content").ChildCount(), 18);
    }
    Tap("4");
    EXPECT_EQ(clicked, std::vector{4});
}

TEST_F(RecycleScrollRectTest, AlignsItsLinesAndKeepsItsMargins) {
    const std::tuple<const char*, Vec2, Vec2> cases[] = {
        {R"(childAlignment="LowerLeft")", {50, -57}, {400, 514}},
        {R"(childAlignment="MiddleCenter")", {155, -57}, {400, 514}},
        {R"(childAlignment="UpperRight")", {255, -57}, {400, 514}},
        {R"(childAlignment="UpperCenter" horizontal="true")", {55, -164}, {515, 400}},
    };
    for (const auto& [attributes, first, size] : cases) {
        ShowList(std::string(R"(size="400" DivCnt="2" startWidthSpace="5" startHeightSpace="7" )") + attributes, 9);
        // In the vertical cases y stays at -57, the margin of 7 and half a cell, and the alignment
        // changes x alone. Nine items in lines of 2 make 5 lines, so the content is 500 + 2 * 7 =
        // 514 long.
        EXPECT_EQ(NodeAt("0").LocalPosition(), first) << attributes;
        EXPECT_EQ(NodeAt("content").Size(), size) << attributes;
    }
}

} // namespace
