/*
 * Steps animated sprite figures built from markup and checks the frame, clip and placement they
 * show. Time is advanced either on the figure itself with PlayFrame or through the fixture's
 * clock, and the tests then read the sprite's key, the clip's name or the image's offset.
 */
#include "game/ui/SpriteAnimation.h"

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/MotionTest.h"

namespace {

class SpriteAnimationTest : public MotionTest {
protected:
    Ref<SpriteAnimation> MakeFigure(std::string xml) { return Make(std::move(xml))->GetComponent<SpriteAnimation>(); }
};

TEST_F(SpriteAnimationTest, ShowsEveryFrameAndThenTheNextClip) {
    const auto figure = MakeFigure(R"(<SpriteAnimation OnAwakePlayAniName="Once"><SpriteRenderer id="srenderer"/>
        <infos aniName="Once" loop="false" nextAniName="Last">
          <list sprite="Icon/Up"/><list sprite="Icon/Left" frameTime="0"/><list sprite="Icon/Down" frameTime="1"/>
        </infos>
        <infos aniName="Last" loop="false"><list sprite="Icon/Star"/></infos></SpriteAnimation>)");
    // Left lasts no time and still gets a step of its own. Star repeats because its clip neither
    // loops nor names a next one.
    for (const char* shown : {"Up", "Left", "Down", "Down", "Star", "Star", "Star"}) {
        figure->PlayFrame(0.3f);
        EXPECT_EQ(figure->srenderer->sprite.Key(), std::string("Icon/") + shown);
    }
    figure->Play("Unknown");
    // An unknown name leaves the current clip in place.
    EXPECT_EQ(figure->CurAniName(), "Last");
}

TEST_F(SpriteAnimationTest, ALumpetVariesWithinItsClipUnlessForced) {
    const auto figure = MakeFigure(R"(<LumpetFigure look="Bun"/>)");
    const auto clipsSeen = [&](const std::string& clip) {
        std::set<std::string> seen;
        figure->Play(clip);
        // 5000 frames of 0.05 seconds make 250 seconds of play, time enough for each variant to
        // turn up, and the set ignores repeats.
        for (int frame = 0; frame < 5000; ++frame) {
            figure->PlayFrame(0.05f);
            seen.insert(figure->CurAniName());
        }
        return seen;
    };
    using testing::UnorderedElementsAre;
    EXPECT_THAT(clipsSeen("Wait"), UnorderedElementsAre("Wait", "Idle_2"));
    EXPECT_THAT(clipsSeen("Run"), UnorderedElementsAre("Run", "Run_2"));
    EXPECT_THAT(clipsSeen("Skill"), UnorderedElementsAre("Skill"));
    // Forcing a name rules out the variant Idle_2 that the same clip showed above.
    figure->SetForceAniName("Wait");
    EXPECT_THAT(clipsSeen("Wait"), UnorderedElementsAre("Wait"));
}

TEST_F(SpriteAnimationTest, FiguresThatTakeTurnsOnAnImageLeaveItsPlacementAsItWas) {
    const Ref<Image> image = Make(R"(<Image scale="2"/>)")->GetComponent<Image>();
    Ref<SpriteAnimation> figure;
    for (const std::string look : {"Pip", "Zip"}) {
        // The earlier figure must be gone before the next one takes the image, which should then
        // find its placement as it was at first.
        if (figure)
            figure->GetNode().Destroy();
        figure = MakeFigure(R"(<LumpetFigure clip="Run" look=")" + look + R"("/>)");
        figure->SetUIMode(true, image);
        EXPECT_EQ(image->GetSprite().Key(), "Lumpet/" + look + "Idle");
        EXPECT_EQ(image->GetNode().Pivot(), image->GetSprite().Pivot());
        // The image does the drawing in this mode, so the figure's own renderer must be off.
        EXPECT_FALSE(figure->srenderer->IsRunning());
        StepSeconds(0.2f);
        EXPECT_NEAR(image->GetNode().Offset().y, 48, 2) << "the top of a hop, at the image's scale";
    }
    // Switching the figure off hands back the image's scale of 2 and its offset of 0, even after
    // two figures have used it.
    figure->SetActive(false);
    EXPECT_THAT(image->GetNode().Scale(), IsAt(2, 2));
    EXPECT_THAT(image->GetNode().Offset(), IsAt(0, 0));
}

} // namespace
