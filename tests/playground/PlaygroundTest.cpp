#include "playground/Playground.h"

#include "engine/motion/ParticleSystem.h"
#include "support/WidgetTest.h"

namespace {

class PlaygroundTest : public WidgetTest {
protected:
    void SetUp() override {
        playground = Playground::Open();
        screen = &playground->GetNode();
        StepSeconds(1);
    }

    Ref<Playground> playground;
};

TEST_F(PlaygroundTest, TheListScrollsToItsLastItemAndTheTabsSwitch) {
    std::vector<std::string> picked;
    playground->OnPicked.Subscribe(playground, [&](const std::string& number) { picked.push_back(number); });
    Tap("list/2");
    Drag(Middle("list"), {0, 200});
    Lift();
    TurnWheel(Middle("list"), -99);
    const Rect list = NodeAt("list").WorldRect();
    Tap(Vec2{list.max.x, list.min.y} + Vec2{-130, 110});
    EXPECT_EQ(picked, (std::vector<std::string>{"3", std::to_string(Playground::Items)}));

    Tap("wordsTab");
    EXPECT_FALSE(NodeAt("list").IsActive());
    EXPECT_TRUE(NodeAt("words").IsActive());
}

TEST_F(PlaygroundTest, ThePopupCoversTheSceneUntilItIsClosed) {
    Tap("openBtn");
    StepSeconds(0.5f);
    EXPECT_FALSE(Input::Reaches(NodeAt("openBtn")));
    Tap("buyBtn");
    Step(5);
    EXPECT_GT(Get<ParticleSystem>("stars").ParticleCount(), 0);

    Tap("closeBtn");
    EXPECT_FALSE(Input::Reaches(NodeAt("buyBtn")));
    StepSeconds(0.5f);
    EXPECT_TRUE(Input::Reaches(NodeAt("openBtn")));
}

TEST_F(PlaygroundTest, TheLumpetHopsAlongItsPath) {
    const Node& body = NodeAt("walker/srenderer");
    const Vec2 start = body.Position();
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

} // namespace
