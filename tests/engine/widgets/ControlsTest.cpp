/*
 * Shows small pieces of markup, works the controls in them by touch or by code, and checks both
 * what they display and what they report. The listeners append to a list or string, so the order
 * of reports and the absence of repeated ones are tested along with the values. They subscribe
 * after the markup is shown, and the starting state is not part of what they hear.
 */
#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "support/WidgetTest.h"

namespace {

using ControlsTest = WidgetTest;

TEST_F(ControlsTest, AButtonsFaceSinksAndAlwaysComesBackToRest) {
    Show(R"(<Node component="Button" id="button" size="100"><Node id="face" scale="2"/></Node>)");
    const Node& face = NodeAt("face");
    // The hidden round comes last because it leaves the screen inactive, and the next Tap needs it
    // shown. In that round the finger lifts while the button is hidden, and the face must still
    // return to its own scale of 2, not to 1.
    for (const bool hidden : {false, true}) {
        Tap("button");
        Send(InputEvent::Kind::Down, Middle("button"));
        Step(6);
        EXPECT_LT(face.Offset().y, 0);
        EXPECT_LT(face.Scale().x, 2);
        screen->SetActive(!hidden);
        Lift();
        StepSeconds(0.5f);
        EXPECT_EQ(face.Offset(), Vec2{});
        EXPECT_EQ(face.Scale(), (Vec2{2, 2}));
    }
}

TEST_F(ControlsTest, OnlyALockedButtonThatGreysOutIsGrey) {
    Show(
        R"(<Node component="Button" id="a" interactable="false"/><Node component="Button" id="b" interactable="false" greysOut="false"/>)");
    EXPECT_EQ(NodeAt("a").look, Look::Grey);
    EXPECT_EQ(NodeAt("b").look, Look::Normal);
    Get<Button>("a").SetInteractable(true);
    EXPECT_EQ(NodeAt("a").look, Look::Normal);
}

TEST_F(ControlsTest, OneToggleOfAGroupIsOnAndTheOldOneReportsFirst) {
    Show(R"(<Row><Row component="ToggleGroup">
              <Toggle id="a" size="100" on="true"><Node id="whenOn"/></Toggle><Toggle id="b" size="100"/>
            </Row><Toggle id="c" size="100"/></Row>)");
    std::string heard;
    // The name is captured by value, since the listener is called after this loop has ended.
    for (const std::string name : {"a", "b", "c"})
        Get<Toggle>(name).OnValueChanged.Subscribe(screen, [&, name](bool on) { heard += name + (on ? "+" : "-"); });

    for (const char* name : {"b", "b", "c", "c"})
        Tap(name);
    // The first tap on b turns a off and then b on. The second changes nothing, as the group keeps
    // one toggle on. Outside the group, c goes on and off again.
    EXPECT_EQ(heard, "a-b+c+c-");
    EXPECT_FALSE(NodeAt("whenOn").IsActive());

    heard.clear();
    Get<Toggle>("a").SetOn(true);
    // Silent for the whole group: a goes off as well, without a report.
    Get<Toggle>("b").SetOnSilently(true);
    EXPECT_EQ(heard, "b-a+");
    EXPECT_FALSE(Get<Toggle>("a").IsOn());
}

TEST_F(ControlsTest, ASliderClampsWhatItShows) {
    Show(R"(<Slider id="gauge" value="0.25"><Image id="bar"/></Slider>)");
    EXPECT_EQ(Get<Image>("bar").FillAmount(), 0.25f);
    std::vector<float> heard;
    Get<Slider>("gauge").OnValueChanged.Subscribe(screen, [&](float value) { heard.push_back(value); });
    for (const float value : {3.0f, 2.0f, std::nanf("")})
        Get<Slider>("gauge").SetValue(value);
    // 3 is clamped to 1, 2 gives 1 again and is not reported, and the value that is not a number
    // becomes 0.
    EXPECT_EQ(heard, (std::vector<float>{1, 0}));
    EXPECT_EQ(Get<Image>("bar").FillAmount(), 0);
}

TEST_F(ControlsTest, ADropdownReportsChoicesByTapAndByCode) {
    Assets::AddTemplate("Test/Option", R"(<Toggle size="200 80"><Text size="fill"/></Toggle>)");
    Show(R"(<Node component="Dropdown" id="sort" size="200 80" row="Test/Option"><Text id="caption" size="fill"/>
              <Column id="list" anchor="bottom" pivot="top" order="1">
                <Image size="4000" floating="true" blocksTaps="true"/></Column></Node>)");
    Dropdown& sort = Get<Dropdown>("sort");
    std::vector<int> heard;
    sort.OnValueChanged.Subscribe(screen, [&](int value) { heard.push_back(value); });
    sort.SetOptions({"Grade", "Level", "Name"});

    // The first two taps land on the second row, so the repeated choice is not reported. The third
    // lands outside the rows, where the large floating image catches it, and the list closes with
    // Level still chosen.
    for (const Vec2 tap : {Vec2{540, 800}, Vec2{540, 800}, Vec2{10, 10}}) {
        Tap("sort");
        ASSERT_TRUE(sort.IsOpen());
        Tap(tap);
        EXPECT_FALSE(sort.IsOpen());
        EXPECT_EQ(Get<Text>("caption").GetText(), "Level");
        EXPECT_TRUE(Get<Toggle>("option1").IsOn());
    }
    // Past the last of three options, so it becomes 2.
    sort.SetValue(7);
    EXPECT_EQ(heard, (std::vector{1, 2}));
}

} // namespace
