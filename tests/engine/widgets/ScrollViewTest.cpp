/*
 * Drags, flings and turns the wheel over a list of buttons and measures how far its content has
 * moved. The content is 20 * 100 = 2000 high in a view of 500, so it can scroll from 0 to 1500,
 * and most expected numbers follow from that. Each button adds to one click counter, which shows
 * whether a touch counted as a tap or was taken over by the list.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "support/WidgetTest.h"

namespace {

class ScrollViewTest : public WidgetTest {
protected:
    /// Twenty buttons, of which the view shows five.
    void SetUp() override {
        Show(R"(<ScrollView id="list" size="400 500"><Column id="content" size="fill auto">
                  <Repeat count="20"><Node component="Button" id="item$i" size="fill 100"/></Repeat></Column></ScrollView>)");
        for (const Ref<Button>& button : screen->GetComponentsInChildren<Button>())
            button->OnClick.Subscribe(screen, [this] { ++clicks; });
    }
    ScrollView& List() const { return Get<ScrollView>("list"); }
    // Distance of the content's top above the view's top: 0 at the start, negative while it is
    // pulled beyond it.
    float Scrolled() const { return NodeAt("content").WorldRect().max.y - NodeAt("list").WorldRect().max.y; }

    int clicks = 0;
};

TEST_F(ScrollViewTest, ADragTakesOverFromAButtonAndAWobbleDoesNot) {
    Drag(Middle("item2"), {0, 8});
    Lift();
    EXPECT_EQ(clicks, 1);

    Drag(Middle("item2"), {0, 300});
    // Holding the finger still lets the speed die down, so that lifting it starts no fling and the
    // content stays at 300.
    StepSeconds(0.5f);
    Lift();
    StepSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Scrolled(), 300, 1);
    // The view now covers 300 to 800, so item1 at 100 to 200 is out of reach and item7 at 700 to
    // 800 is in it.
    EXPECT_FALSE(Input::Reaches(NodeAt("item1")));
    EXPECT_TRUE(Input::Reaches(NodeAt("item7")));
}

TEST_F(ScrollViewTest, AFlingCoastsUntilAFingerStopsIt) {
    Drag(Middle("list"), {0, 300});
    Lift();
    Step(10);
    const float coasted = Scrolled();
    EXPECT_GT(coasted, 450);
    Tap("list");
    Step(10);
    EXPECT_EQ(Scrolled(), coasted);
    // The tap that stops the list lands on a button but does not click it.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, TheEndsGiveALittleAndSpringBack) {
    Drag(Middle("list"), {0, -400});
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -200);
    // The content follows the finger just in part, and the reported position stays at 1 even while
    // it is beyond the end.
    EXPECT_EQ(List().NormalizedPosition().y, 1);
    Lift();
    StepSeconds(2);
    EXPECT_EQ(Scrolled(), 0);

    Drag(Middle("list"), {0, 900}, 3);
    Lift();
    StepSeconds(2);
    EXPECT_EQ(Scrolled(), 1500);
    EXPECT_EQ(List().velocity, Vec2{});
}

TEST_F(ScrollViewTest, TheWheelAndCodeMoveItWithinItsEnds) {
    float reported = -1;
    List().OnScrolled.Subscribe(screen, [&](Vec2 position) { reported = position.y; });
    TurnWheel(Middle("list"), -50);
    EXPECT_NEAR(Scrolled(), 1500, 0.01f);
    EXPECT_NEAR(reported, 0, 0.001f);
    List().SetVerticalPosition(7);
    EXPECT_EQ(reported, 1);

    // The order matters. Showing item9, which ends at 1000, scrolls to 500; item7 is then already
    // in view and moves nothing; item2 lies above, so its top at 200 becomes the top of the view.
    for (const auto& [item, scrolled] : {std::pair{"item9", 500}, {"item7", 500}, {"item2", 200}}) {
        List().Reveal(NodeAt(item));
        EXPECT_EQ(Scrolled(), scrolled) << item;
    }
}

TEST_F(ScrollViewTest, TheTopStaysPutAsTheContentChanges) {
    List().SetVerticalPosition(0.5f);
    NodeAt("item19").SetSize({0, 900});
    Step(2);
    // Half of 1500. The content grew by 800, and the distance from the top is kept rather than the
    // proportion.
    EXPECT_EQ(Scrolled(), 750);
    for (int i = 2; i < 20; ++i)
        NodeAt("content").Child(i)->SetActive(false);
    Step(2);
    // The two buttons left are 200 high, less than the view, so there is nothing to scroll.
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, NestedListsEachTakeTheirOwnDirection) {
    Show(R"(<ScrollView id="list" size="400"><Node id="content" size="fill 900">
              <ScrollView id="shelf" content="goods" size="fill" horizontal="true" vertical="false">
                <Node id="goods" size="900 fill"/></ScrollView></Node></ScrollView>)");
    // The first drag is mostly sideways and moves the shelf by 250 of its 500. The second is
    // mostly upwards and moves the outer list by 100; the 30 across is ignored both times.
    for (const Vec2 by : {Vec2{-250, 30}, Vec2{30, 100}}) {
        Drag(Middle("list"), by, 2);
        Step(40);
        Lift();
    }
    EXPECT_NEAR(Get<ScrollView>("shelf").NormalizedPosition().x, 0.5f, 0.01f);
    EXPECT_NEAR(Scrolled(), 100, 1);
}

} // namespace
