/*
 * Lays out markup in rows, columns, stacks and grids and compares the resulting rectangles with
 * boxes worked out by hand. Words stands in for wrapping text with sizes that can be computed in
 * the head, and it counts how often it is measured, which shows whether a change caused needless
 * work. Boxes turns the world rectangles into a string relative to the node p, so one comparison
 * covers a whole arrangement. The later tests read sizes directly, for real texts and pictures.
 */
#include "engine/widgets/Layout.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "support/WidgetTest.h"

namespace {

/// Wraps as a text does, in lines 10 high, and needs no font.
class Words : public Graphic {
public:
    static constexpr bool SizesToContent = true;

    // The width on a single line.
    float length = 0;
    // Mutable because measuring is const. The count is compared before and after a change that
    // should leave this node unmeasured.
    mutable int timesMeasured = 0;

    void Paint(Painter&) const override {}
    // A length of 200 in a width of 80 needs 2.5 lines, rounded up to 3, and so takes 80 by 30.
    // The lower bound of one line keeps an empty text 10 high.
    Vec2 PreferredSize(float width) const override {
        ++timesMeasured;
        return {std::min(length, width), 10 * std::max(std::ceil(length / width), 1.0f)};
    }

private:
    // Lets the markup set the length; the counter is not listed because it is no setting.
    TEMPLATE_FIELDS(length)
};
REGISTER_COMPONENT(Words)

class LayoutTest : public WidgetTest {
protected:
    /// "left,top widthxheight" of the nodes p, a, b, c and d that are there, from the top left corner of p.
    std::string Boxes() const {
        const Rect frame = NodeAt("p").WorldRect();
        std::string boxes = fmt::format("{}x{}", RoundToInt(frame.Size().x), RoundToInt(frame.Size().y));
        for (const char* name : {"a", "b", "c", "d"}) {
            // Missing and inactive nodes are left out of the string, so a case lists just the
            // names it uses.
            if (const Ref<Node> node = screen->Find(name); node && node->IsActive()) {
                const Rect rect = node->WorldRect();
                // World y grows upwards while the boxes count down from the top, hence the
                // difference of the two upper edges. With the top of p at 56 and that of the node
                // at 39, the box starts at 17.
                boxes += fmt::format(" | {},{} {}x{}", RoundToInt(rect.min.x - frame.min.x),
                                     RoundToInt(frame.max.y - rect.max.y), RoundToInt(rect.Size().x),
                                     RoundToInt(rect.Size().y));
            }
        }
        return boxes;
    }
};

TEST_F(LayoutTest, PlacesChildrenInOnePassAndKeepsThemThere) {
    // In the first case the width is 1 + 20 + 10 + 50 + 3 = 84: b counts 50 with its margins,
    // while the inactive and the floating child take neither room nor gap. Node a is centred in
    // the 50 left by the padding, at 2 + 15 = 17 from the top. In the fourth, c gets 100 - 20 = 80
    // and wraps to 30, d wraps to 20, and with the padding p becomes 70 high.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Row id="p" gap="10" padding="1 2 3 4"><Node id="a" size="20"/><Node size="99" active="false"/>
              <Node id="b" size="40" margin="5" pivot="0 0"/><Node id="c" size="8" floating="true" anchor="top-right"/></Row>)",
         "84x56 | 1,17 20x20 | 36,7 40x40 | 76,0 8x8"},
        {R"(<Row id="p" size="100 40" justify="SpaceBetween" align="End" reverse="true">
              <Node id="a" size="20"/><Node id="b" size="10"/></Row>)",
         "100x40 | 80,20 20x20 | 0,30 10x10"},
        {R"(<Column id="p" size="100" gap="10"><Node id="a" size="20"/><Node id="b" size="fill" margin="5 0"/>
              <Node id="c" size="10 fill"/></Column>)",
         "100x100 | 40,0 20x20 | 5,30 90x30 | 45,70 10x30"},
        // Wrapped text makes every parent taller.
        {R"(<Column id="p" width="120" padding="10"><Row id="a" width="fill" align="Start"><Node id="b" size="20 fill"/>
              <Words id="c" width="fill" length="200"/></Row><Words id="d" length="150"/></Column>)",
         "120x70 | 10,10 100x30 | 10,10 20x30 | 30,10 80x30 | 10,40 100x20"},
        // Children that fill count by their content.
        {R"(<Column id="p"><Words id="a" width="fill" length="30"/><Row id="b"><Words id="c" width="fill" length="50"/>
              <Words id="d" width="fill" length="20"/></Row></Column>)",
         "70x20 | 0,0 70x10 | 0,10 70x10 | 0,10 50x10 | 50,10 20x10"},
        // The widest text gives way, also through a row between.
        {R"(<Stack id="p" width="101"><Row id="a"><Node id="b" size="20"/><Words id="c" length="150"/>
              <Words id="d" length="20"/></Row></Stack>)",
         "101x30 | 0,0 101x30 | 0,5 20x20 | 20,0 61x30 | 81,10 20x10"},
        {R"(<Grid id="p" columns="2" gap="10 4" justify="Center"><Node id="a" size="20"/><Node id="b" size="10"/>
              <Node id="c" size="fill"/></Grid>)",
         "50x44 | 0,0 20x20 | 35,5 10x10 | 15,24 20x20"},
        {R"(<Grid id="p" width="110" columns="2" gap="10"><Words id="a" width="fill" length="90"/></Grid>)",
         "110x20 | 0,0 50x20"},
        {R"(<Stack id="p" padding="10 0 30 20"><Node id="a" size="60 40"/><Node id="b" size="10" anchor="left" pos="2 0"/>
              <Node id="c" size="fill" margin="5"/><Node id="d" size="fill" floating="true"/></Stack>)",
         "100x60 | 10,0 60x40 | 12,15 10x10 | 15,5 50x30 | 0,0 100x60"},
        {R"(<Node id="p" size="auto"><Words id="a" length="30"/><Node id="b" size="10 20"/></Node>)",
         "30x20 | 0,5 30x10 | 10,0 10x20"},
    };
    for (const auto& [xml, boxes] : cases) {
        SCOPED_TRACE(xml);
        Show(xml);
        EXPECT_EQ(Boxes(), boxes);
        // The sizes set by the first pass are in place now. Hiding and showing the screen must not
        // let them feed back into the result, so the same boxes are expected again.
        screen->SetActive(false);
        screen->SetActive(true);
        Step();
        EXPECT_EQ(Boxes(), boxes);
    }
}

TEST_F(LayoutTest, TextsSideBySideReadAsOneText) {
    Show(R"(<Column><Text id="whole" literal="12/34" fontSize="40" outline="6"/>
              <Row id="split"><Text literal="12/" fontSize="40" outline="6"/><Text literal="34" fontSize="40" outline="6"/></Row>
              <Row id="spaced" gap="10"><Text literal="12/" fontSize="40" outline="6"/><Text literal="34" fontSize="40" outline="6"/></Row>
              <Row id="apart"><Text literal="12/" fontSize="40" outline="6"/><Node size="10"/><Text literal="" outline="6"/>
                <Text literal="34" fontSize="40" outline="6"/></Row>
              <Column id="stacked"><Text literal="12/" fontSize="40" outline="6"/><Text literal="34" fontSize="40" outline="6"/></Column>
              <Text id="first" literal="12/" fontSize="40" outline="6"/><Text id="second" literal="34" fontSize="40" outline="6"/></Column>)");
    // These three stand alone in the column, so each has the full room of its outline on both
    // sides.
    const float whole = NodeAt("whole").Size().x;
    const float first = NodeAt("first").Size().x;
    const float second = NodeAt("second").Size().x;
    // Each text rounds its width up by itself.
    EXPECT_NEAR(NodeAt("split").Size().x, whole, 1);
    // The texts still join as in the row without a gap, and the gap of 10 is then added whole.
    EXPECT_NEAR(NodeAt("spaced").Size().x, whole + 10, 1);
    // Beside anything else, an empty text too, a text keeps the room of its outline.
    EXPECT_EQ(NodeAt("apart").Size().x, first + 10 + second);
    // Joining works along a row; one above the other, the texts keep their full heights.
    EXPECT_EQ(NodeAt("stacked").Size().y, NodeAt("first").Size().y + NodeAt("second").Size().y);
}

TEST_F(LayoutTest, PicturesKeepTheirShapeUnlessSlicedOrBackdrops) {
    const Sprite picture = Sprite::Find("Kit/BubbleTail");
    // With a square picture the aspect would be 1, and the checks below could not tell a kept
    // shape from a swapped one.
    ASSERT_NE(picture.Size().x, picture.Size().y);
    Show(
        R"(<Column width="300"><Image id="a" sprite="Kit/BubbleTail" width="fill"/><Image id="b" sprite="Kit/BubbleTail" height="30"/>
              <Row height="60"><Image id="c" sprite="Kit/BubbleTail" height="fill"/></Row>
              <Image id="sliced" sprite="Kit/Well" width="fill"/>
              <Image id="panel" sprite="Kit/Well" component="Column" padding="2"><Node size="6"/></Image>
              <Stack id="stack"><Image sprite="Kit/Well" size="fill"/><Node size="6"/></Stack></Column>)");
    const float aspect = picture.Size().x / picture.Size().y;
    // One side is given and the other follows from the aspect, also when the given side comes from
    // filling a parent, as for a and c.
    EXPECT_FLOAT_EQ(NodeAt("a").Size().y, 300 / aspect);
    EXPECT_FLOAT_EQ(NodeAt("b").Size().x, 30 * aspect);
    EXPECT_FLOAT_EQ(NodeAt("c").Size().x, 60 * aspect);
    // A sliced picture stretches in width and keeps its own height.
    EXPECT_EQ(NodeAt("sliced").Size(), (Vec2{300, Sprite::Find("Kit/Well").Size().y}));
    // As a backdrop the picture does not count towards the size: the child's 6 and a padding of 2
    // on both sides make 10. In the stack, the filling picture likewise leaves the size to the
    // child of 6.
    EXPECT_EQ(NodeAt("panel").Size(), (Vec2{10, 10}));
    EXPECT_EQ(NodeAt("stack").Size(), (Vec2{6, 6}));
}

TEST_F(LayoutTest, FollowsChangesAndMeasuresNothingElse) {
    Show(
        R"(<Node id="p" size="100"><Column size="fill"><Node id="a" size="20"/><Words id="b" width="fill" length="150"/>
              <Node id="c" size="fill 10"/></Column></Node>)");
    NodeAt("p").SetSize({50, 100});
    Step();
    // Narrowed to 50, b needs three lines for its 150 and is 30 high, which pushes c to 50.
    EXPECT_EQ(Boxes(), "50x100 | 15,0 20x20 | 0,20 50x30 | 0,50 50x10");

    NodeAt("a").SetAsLastSibling();
    Step();
    // Read after the new order has settled, so that the comparison below covers just the removal
    // of c.
    const int timesMeasured = Get<Words>("b").timesMeasured;
    // With a last, c stood at 30 below b. It keeps that place under p, while a moves up from 40 to
    // 30 in the column. The width of b is unchanged, so it need not be measured again.
    NodeAt("c").SetParent(&NodeAt("p"));
    Step(2);
    EXPECT_EQ(Boxes(), "50x100 | 15,30 20x20 | 0,0 50x30 | 0,30 50x10");
    EXPECT_EQ(Get<Words>("b").timesMeasured, timesMeasured);

    NodeAt("b").Destroy();
    // No frame passes in between: rebuilding from a child must already close the gap that b left
    // and put a at the top.
    Layout::Rebuild(NodeAt("a"));
    EXPECT_EQ(NodeAt("a").WorldRect().max.y, NodeAt("p").WorldRect().max.y);
}

TEST_F(LayoutTest, RebuildsAScreenThatIsNotShownYet) {
    Show(R"(<Column id="p" active="false"><Words length="30"/><Words id="a" length="50"/></Column>)");
    // Starts at a child, yet the inactive parent gets its size as well: the wider text gives 50,
    // and two lines of 10 give 20.
    Layout::Rebuild(NodeAt("a"));
    EXPECT_EQ(NodeAt("p").Size(), (Vec2{50, 20}));
}

} // namespace
