/*
 * Checks how pointer and key events travel from a screen point or a queue to the widgets and world
 * boxes meant to receive them. Templates place probes on the shown screen, and each probe keeps a
 * text of the handler calls it gets. A test taps or sends single events, sometimes disturbs the
 * scene between press and lift, then compares that text with the expected one. Other checks ask
 * Input directly what lies under a point, or step frame by frame through posted events.
 */
#include "engine/input/Input.h"

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Box.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Pressable.h"
#include "support/ExpectedErrors.h"
#include "support/WidgetTest.h"

#include <gmock/gmock.h>

namespace {

using enum InputEvent::Kind;

// The templates rely on a widget without a pos covering this point, so positions in them read as
// distances from the tap.
constexpr Vec2 Center{540, 960};

/// Writes down what it hears.
class Probe : public Pressable {
public:
    // Each call adds one word and a space, so an undisturbed tap reads "down up click " and a
    // missing or repeated call shows.
    std::string heard;
    bool throws = false;

    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerCancel() override { heard += "cancel "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerUp(const PointerEvent&) override {
        heard += "up ";
        // Thrown after the word is noted, so the record still shows that the handler was reached.
        if (throws)
            throw std::runtime_error("slipped");
    }
};
REGISTER_COMPONENT(Probe)

using InputTest = WidgetTest;

TEST_F(InputTest, ATapGoesToWhatIsDrawnLast) {
    // Each case is markup laid after probe a, with the name of the probe that should take the tap,
    // or an empty text for none. The clipping node spans 75 to 125 across, so the part of its
    // 500-wide child that covers the centre is cut away. The rotated bar is 300 by 10 at height
    // 100; turned by 90 degrees it spans heights -50 to 250 and covers the centre, which it would
    // miss unturned.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Probe id="b" size="50"/>)", "b"},
        {R"(<Node order="-1"><Probe id="b" size="50"/></Node>)", "a"},
        {R"(<Node order="1"><Probe id="b" size="50"/></Node><Probe id="c" size="50"/>)", "b"},
        {R"(<Image size="50"/>)", "a"},
        {R"(<Image size="50" blocksTaps="true"/>)", ""},
        {R"(<Probe id="b" size="50" pos="200 0"><Image size="50" pos="-200 0" blocksTaps="true"/></Probe>)", "b"},
        {R"(<Probe id="b" size="50" interactable="false"/>)", ""},
        {R"(<Probe id="b" size="50" enabled="false"/>)", "a"},
        {R"(<Node takesTaps="false"><Probe id="b" size="50"/></Node>)", "a"},
        {R"(<Node scale="0 1"><Probe id="b" size="50"/></Node>)", "a"},
        {R"(<Node size="50" pos="100 0" clips="true"><Probe id="b" size="500"/></Node>)", "a"},
        {R"(<Probe id="b" size="300 10" pos="0 100" rotation="90"/>)", "b"},
    };
    for (const auto& [cover, expected] : cases) {
        SCOPED_TRACE(cover);
        Show(std::string(R"(<Probe id="a" size="100"/>)") + cover);
        Tap(Center);
        std::string clicked;
        // Names are joined, so a tap that wrongly clicked two probes would read "ab" and match no
        // case.
        for (const Ref<Probe>& probe : screen->GetComponentsInChildren<Probe>())
            if (probe->heard == "down up click ")
                clicked += probe->GetNode().Name();
        EXPECT_EQ(clicked, expected);
        EXPECT_EQ(Input::Reaches(NodeAt("a")), clicked == "a");
    }
}

TEST_F(InputTest, TheWorldIsTappedThroughTheCameraAndUnderTheScreen) {
    // The sign stands 2 units right of the camera and is looked for 128 pixels right of the
    // centre, so one unit is 64 pixels. Across, the high box spans 9 to 11 and the low one 6 to
    // 14: the camera's middle at 10 lies in both and priority decides, while 7 lies in the low one
    // alone.
    Assets::AddTemplate("Test/World", R"(<Node><Camera size="15" pos="10 0"/>
        <Canvas space="World" pos="12 0" order="50"><Probe id="sign" size="64"/></Canvas>
        <Box tag="high" priority="2" size="2" pos="10 0"/><Box tag="low" size="8" pos="10 0"/></Node>)");
    const Ref<Node> sign = Assets::InstantiateNow("Test/World", &engine.Scene())->Find("sign");
    Show(R"(<Probe id="cover" size="fill" active="false"/>)");

    const Vec2 onSign = Center + Vec2{128, 0};
    EXPECT_EQ(Input::WidgetAt(onSign), sign);
    // The low box does reach this point, but the sign covers it, and a box under a widget is not
    // reported.
    EXPECT_FALSE(Input::BoxUnder(onSign));
    EXPECT_EQ(Input::BoxUnder(Center)->tag, "high");
    EXPECT_EQ(Input::BoxAt({7, 0})->tag, "low");
    // A screen widget wins over the world canvas even though that canvas has order 50.
    NodeAt("cover").SetActive(true);
    EXPECT_EQ(Input::WidgetAt(onSign)->Name(), "cover");
}

TEST_F(InputTest, EventsPostedTogetherAreEachSeenOnAFrameOfTheirOwn) {
    // Events of one sort wait for each other, so a quick press and lift cannot fall into one frame
    // and be missed. Back does not wait for the pointer: the first one shares the fourth frame
    // with the second lift, giving "ub", and the second one takes the fifth.
    for (const InputEvent::Kind kind : {Down, Up, Down, Up, Back, Back})
        Input::Post({kind, Center});
    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        seen += std::string(Input::PointerWentDown() ? "d" : "") + (Input::PointerWentUp() ? "u" : "") +
                (Input::BackReleased() ? "b" : "") + ".";
    }
    EXPECT_EQ(seen, "d.u.d.ub.b..");
}

TEST_F(InputTest, APressThatIsInterruptedDoesNotClick) {
    // Each case disturbs a held press before the lift. Moving off still delivers the up, without a
    // click; the others cancel at once, and the lift must then add nothing. Switching the screen
    // off and on again does not restore the press, and a second finger leaves no words of its own.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { Send(Move, {}); }, "down up "},
        {[&] { Send(Cancel, Center); }, "down cancel "},
        {[&] { screen->interactive = false; }, "down cancel "},
        {[&] { Get<Probe>("a").SetInteractable(false); }, "down cancel "},
        {[&] { screen->SetActive(false), screen->SetActive(true); }, "down cancel "},
        {[&] { Send(Down, Center, 1), Send(Up, Center, 1), Send(Cancel, Center); }, "down cancel "},
    };
    for (const auto& [interrupt, heard] : cases) {
        Show(R"(<Probe id="a" size="100"/>)");
        Send(Down, Center);
        interrupt();
        Lift();
        EXPECT_EQ(Get<Probe>("a").heard, heard);
    }
}

TEST_F(InputTest, AHandlerMayThrowOrReplaceTheScene) {
    Show(R"(<Probe id="a" size="100"/><Node component="Button" id="leave" size="100" pos="200 0"/>)");
    Get<Probe>("a").throws = true;
    const ExpectedErrors log;
    Tap("a");
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("/a: slipped")));

    // The button's own scene goes away while its click is being delivered. The error count stays
    // at the one from the throwing probe, so the rest of the tap must cope with the widget being
    // gone.
    Get<Button>("leave").OnClick.Subscribe(screen, [this] { engine.ReplaceScene(); });
    Tap("leave");
    EXPECT_FALSE(screen);
    EXPECT_EQ(log.errors.size(), 1u);
}

} // namespace
