/*
 * Tests the playground scene twice over: by touching it on a hand-stepped engine, and by drawing
 * it offscreen with real fonts and saving pictures. Both fixtures open the scene and run it for a
 * second before a test begins. Time passes only in steps of a sixtieth of a second, so a test has
 * to step for as long as a motion needs before it checks the outcome.
 */
#include "playground/Playground.h"

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/machine/SteppedClock.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "platform/Locations.h"
#include "platform/OffscreenDisplay.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlFonts.h"
#include "support/WidgetTest.h"

#include <gmock/gmock.h>

namespace {

class PlaygroundTest : public WidgetTest {
protected:
    void SetUp() override {
        playground = Playground::Open();
        // The inherited lookups and taps start from this node, so the scene takes the place of
        // what Show would put there.
        screen = &playground->GetNode();
        StepSeconds(1);
    }

    Ref<Playground> playground;
};

TEST_F(PlaygroundTest, TheListScrollsToItsLastItemAndTheTabsSwitch) {
    std::vector<std::string> picked;
    playground->OnPicked.Subscribe(playground, [&](const std::string& number) { picked.push_back(number); });
    Tap("list/2");
    // Neither the drag nor the wheel may count as a pick: the list of picks below holds just the
    // two taps.
    Drag(Middle("list"), {0, 200});
    Lift();
    TurnWheel(Middle("list"), -99);
    const Rect list = NodeAt("list").WorldRect();
    // The last item is tapped by its place, measured from a corner of the list, and must report
    // 200.
    Tap(Vec2{list.max.x, list.min.y} + Vec2{-130, 110});
    EXPECT_EQ(picked, (std::vector<std::string>{"3", std::to_string(Playground::Items)}));

    Tap("wordsTab");
    EXPECT_FALSE(NodeAt("list").IsActive());
    EXPECT_TRUE(NodeAt("words").IsActive());
}

TEST_F(PlaygroundTest, ThePopupCoversTheSceneUntilItIsClosed) {
    Tap("openBtn");
    // Thirty frames, for the popup to load and come up over the button.
    StepSeconds(0.5f);
    EXPECT_FALSE(Input::Reaches(NodeAt("openBtn")));
    Tap("buyBtn");
    Step(5);
    EXPECT_GT(Get<ParticleSystem>("stars").ParticleCount(), 0);

    Tap("closeBtn");
    // Right after the tap the popup is still there but takes no more input. Half a second later
    // its hiding motion must have ended and uncovered the scene.
    EXPECT_FALSE(Input::Reaches(NodeAt("buyBtn")));
    StepSeconds(0.5f);
    EXPECT_TRUE(Input::Reaches(NodeAt("openBtn")));
}

TEST_F(PlaygroundTest, TheLumpetHopsAlongItsPath) {
    const Node& body = NodeAt("walker/srenderer");
    const Vec2 start = body.Position();
    // Both start at the first position, so that their difference is the height covered in 40
    // frames, two thirds of a second.
    float lowest = start.y;
    float highest = start.y;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        lowest = std::min(lowest, body.Position().y);
        highest = std::max(highest, body.Position().y);
    }
    EXPECT_GT(body.Position().x, start.x + 1);
    EXPECT_GT(highest - lowest, 0.2f);
}

/// The same scene really drawn, with real fonts.
class PlaygroundPictureTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;
    static constexpr int PixelsWide = 540;

    void SetUp() override {
        playground = Playground::Open();
        StepSeconds(1);
    }

    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            clock.Advance(FrameSeconds);
            engine.Step(FrameSeconds);
        }
    }
    // Rounds because the quotient of two floats may fall just under a whole number, and cutting it
    // off would lose a frame.
    void StepSeconds(float seconds) { Step(RoundToInt(seconds / FrameSeconds)); }
    void Tap(std::string_view path) {
        const Vec2 middle = Input::CenterOf(*playground->GetNode().Find(path));
        // Press and release go out in separate frames, as they do in a real tap.
        for (const InputEvent::Kind kind : {InputEvent::Kind::Down, InputEvent::Kind::Up}) {
            Input::Post({kind, middle, 0});
            Step();
        }
    }

    /// Every text on show, each with what is wrong with it.
    std::vector<std::string> BadTexts() const {
        std::vector<std::string> bad;
        for (const Ref<Text>& text : engine.Root().GetComponentsInChildren<Text>()) {
            // Texts on a hidden tab are passed over, so a test has to open each tab to have its
            // texts checked.
            if (!text->IsRunning())
                continue;
            if (text->IsClipped())
                bad.push_back(text->GetNode().Path() + " is clipped: " + text->GetText());
            if (text->HasMissingGlyph())
                bad.push_back(text->GetNode().Path() + " lacks a glyph: " + text->GetText());
        }
        return bad;
    }

    void Shoot(const std::string& name) {
        std::filesystem::create_directories(Playground::PicturesFolder());
        engine.Draw();
        EXPECT_TRUE(display.Opened().SavePng(Playground::PicturesFolder() / name));
    }

    // The engine is given pointers to the clock, fonts and display, so these are declared before
    // it and destroyed after it. The fixed date and seed keep the pictures alike from run to run.
    SteppedClock clock{DateTime(2027, 1, 4, 12)};
    SdlFonts fonts;
    OffscreenDisplay display{PixelsWide};
    Engine engine{{.clock = &clock,
                   .fonts = &fonts,
                   .display = &display,
                   .content = Locations::Content(),
                   .baked = Locations::Baked(),
                   .seed = 1}};
    Ref<Playground> playground;
};

TEST_F(PlaygroundPictureTest, EveryTextFitsInEachOfTheFourScriptsAndUnderThePopup) {
    Tap("canvas/wordsTab");
    EXPECT_THAT(BadTexts(), testing::IsEmpty());
    Shoot("playground-words.png");

    // Brings the list back first, so that the second check covers the list's texts and the popup's
    // together.
    Tap("canvas/listTab");
    Tap("canvas/openBtn");
    StepSeconds(1);
    EXPECT_THAT(BadTexts(), testing::IsEmpty());
    Shoot("playground-popup.png");
}

} // namespace
