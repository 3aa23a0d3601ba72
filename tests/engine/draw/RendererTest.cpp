/*
 * Checks the renderer from both ends: the colours that reach the frame, and the quads, batches and
 * texture memory spent on them. Most tests build a small scene, draw it and probe a few positions
 * whose colours tell the right result from a likely wrong one. Others drive an Atlas directly,
 * calling BeginFrame to let frames pass without drawing. The shared helpers add cameras,
 * two-coloured flags that reveal mirroring and cropping, and plain sprites.
 */
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawFixture.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/machine/Bitmap.h"
#include "engine/scene/Node.h"
#include "support/ContentCopy.h"
#include "support/ExpectedErrors.h"

using testing::HasSubstr;

class RendererTest : public DrawFixture {
protected:
    Ref<Camera> AddCamera(Vec2 position) {
        // The camera's parent is the scene and not `screen`, so it belongs to the world and not to
        // the canvas.
        const Ref<Camera> camera = Add<Camera>(&engine.Scene(), position, {});
        camera->background = Black;
        return camera;
    }
    /// Four units wide.
    Ref<SpriteRenderer> AddFlag(Vec2 position) {
        const Ref<SpriteRenderer> flag = Add<SpriteRenderer>(&engine.Scene(), position, {});
        flag->sprite = Flag();
        // At scale 4 the flag reaches two units to each side of its position, red on the left and
        // blue on the right.
        flag->GetNode().SetScale(4);
        return flag;
    }
    // Each call adopts a new sprite, even for a colour used before.
    Sprite Plain(Pixel color) {
        Bitmap pixels(40, 40);
        std::ranges::fill(pixels.pixels, color);
        return engine.GetRenderer().Sprites().Adopt(pixels, {40, 40});
    }
    // A quad has four vertices, so this counts what was submitted, including anything hidden under
    // later quads.
    int Quads() { return Count(engine.GetRenderer().LastFrame().vertices) / 4; }
};

TEST_F(RendererTest, DrawsTheWorldFirstThenByOrderThenByTheTree) {
    AddCamera({});
    // Even an order of 100 does not lift the flag over the canvas, whose images have order 0 here.
    AddFlag({})->GetNode().order = 100;
    const Ref<Image> first = AddSolid(screen, {540, 960}, {50, 50}, Green);
    const Ref<Image> second = AddSolid(screen, {540, 960}, {50, 50}, White);
    Draw();
    EXPECT_THAT(At(530, 960), Shows(White));
    EXPECT_THAT(At(480, 960), Shows(Red));

    // Order 1 now beats the later sibling. The child covers x from 525 to 535 and shows at 530, on
    // top of its parent.
    first->GetNode().order = 1;
    const Ref<Image> child = AddSolid(&first->GetNode(), {530, 960}, {10, 10}, Blue);
    Draw();
    EXPECT_THAT(At(550, 960), Shows(Green));
    EXPECT_THAT(At(530, 960), Shows(Blue));

    // Disabling concerns the first image alone, so its child is switched off as well. Half of
    // white over the red flag then gives {1, 0.5, 0.5}.
    first->SetEnabled(false);
    child->SetActive(false);
    second->GetNode().SetOpacity(0.5f);
    Draw();
    EXPECT_THAT(At(530, 960), Shows(Color{1, 0.5f, 0.5f}));

    // Below zero too, a later node goes under the earlier ones.
    AddSolid(screen, {540, 960}, {50, 50}, Blue)->GetNode().order = -1;
    // Blue now covers the flag but stays under the half-transparent white, so the mix is {0.5,
    // 0.5, 1}.
    Draw();
    EXPECT_THAT(At(530, 960), Shows(Color{0.5f, 0.5f, 1}));
}

TEST_F(RendererTest, NestedClipsCutAndWhatTheyHideIsNotDrawn) {
    AddSolid(screen, {540, 960}, ScreenSize, Black);
    // The outer node spans 100 to 300 on both axes and the inner one 200 to 400, so what lies
    // inside both is cut to 200 to 300.
    Node& outer = AddSolid(screen, {200, 200}, {200, 200}, Green)->GetNode();
    Node& inner = Add<Image>(&outer, {300, 300}, {200, 200})->GetNode();
    outer.clips = inner.clips = true;
    AddSolid(&inner, {300, 300}, {600, 600}, Red)->GetNode().order = 5;
    // This square spans 340 to 360, inside the inner clip but outside the outer one, so it must
    // not cost a quad.
    AddSolid(&inner, {350, 350}, {20, 20}, Blue);
    AddSolid(screen, {800, 800}, {20, 20}, Blue);
    Draw();

    for (const auto& [point, color] : std::vector<std::pair<Vec2, Color>>{{{200, 200}, Red},
                                                                          {{299, 299}, Red},
                                                                          {{199, 250}, Green},
                                                                          {{250, 199}, Green},
                                                                          {{300, 250}, Black},
                                                                          {{250, 300}, Black},
                                                                          {{800, 800}, Blue}})
        EXPECT_THAT(At(point.x, point.y), Shows(color)) << point.x << ' ' << point.y;
    // The four are the black background, the green outer image, the red one and the blue one at
    // 800. The inner image has neither sprite nor solid colour and adds none.
    EXPECT_EQ(Quads(), 4);
}

TEST_F(RendererTest, TheCameraPlacesMirrorsAndCulls) {
    const Ref<Camera> older = AddCamera({});
    const Ref<Camera> camera = AddCamera({10, 0});
    // The size is half the height of the view in units: 1920 / 15 makes 128 pixels a unit. The
    // point {11, 2} is one unit right of the camera and two above it, so it lands on 540 + 128 =
    // 668 and 960 + 256 = 1216.
    camera->size = 7.5f;
    // The negative width mirrors the flag, which puts blue on the left of its centre at 668.
    AddFlag({11, 2})->GetNode().SetScale({-4, 4});
    // The view reaches about 4.2 units to each side of x = 10, so this flag at the origin is
    // outside it and must be culled.
    AddFlag({});
    Draw();
    EXPECT_EQ(camera->WorldToScreen({11, 2}), (Vec2{668, 1216}));
    EXPECT_THAT(At(648, 1216), Shows(Blue));
    EXPECT_THAT(At(688, 1216), Shows(Red));
    EXPECT_THAT(At(688, 900), Shows(Black));
    EXPECT_EQ(Quads(), 1);

    // The newest active camera is the main one, and switching it off hands the role back to the
    // older.
    camera->SetActive(false);
    EXPECT_EQ(Camera::Main(), older);
}

TEST_F(RendererTest, ASnapshotHoldsTheWorldAloneAndCanBeBlurred) {
    const Ref<Camera> camera = AddCamera({0, -5});
    const Ref<SpriteRenderer> flag = AddFlag({});
    const Ref<Image> cover = AddSolid(screen, {540, 960}, ScreenSize, White);
    // The white cover is on the screen while both pictures are taken. It must not get into them,
    // or the probe at y 640 would be white instead of black.
    const Sprite sharp = camera->Snapshot(false);
    const Sprite blurred = camera->Snapshot(true);
    // With the flag gone from the world, red and blue in the frames below can come from the
    // snapshots alone.
    flag->SetActive(false);

    cover->SetSprite(sharp);
    Draw();
    EXPECT_THAT(At(532, 1280), Shows(Red));
    EXPECT_THAT(At(532, 640), Shows(Black));
    cover->SetSprite(blurred);
    Draw();
    EXPECT_THAT(At(476, 1280), Shows(Red));
    // 532 is 8 pixels from the seam between red and blue, where blurring mixes blue in. At 476, 64
    // pixels away, the red is still pure.
    EXPECT_GT(At(532, 1280).b, 0.2f);
}

TEST_F(RendererTest, ASquareSnapshotTakesTheMiddleOfTheViewUnstretched) {
    const Ref<Camera> camera = AddCamera({});
    const Ref<SpriteRenderer> middle = AddFlag({});
    // In the view, though above the square.
    const Ref<SpriteRenderer> high = AddFlag({0, 11});
    const Sprite square = engine.GetRenderer().SquareSnapshot(engine.Root(), *camera, 100);
    middle->SetActive(false);
    high->SetActive(false);

    AddSolid(screen, {540, 960}, {1080, 1080}, White)->SetSprite(square);
    Draw();
    EXPECT_THAT(At(476, 1050), Shows(Red));
    EXPECT_THAT(At(604, 1050), Shows(Blue));
    // This is 396 pixels above the middle. Were the whole view, 15 units up and down, squeezed
    // into the square, the higher flag would appear just here: 11 * 540 / 15 = 396.
    EXPECT_THAT(At(476, 1356), Shows(Black));
}

TEST_F(RendererTest, FillsShowTheirShare) {
    AddSolid(screen, {540, 960}, ScreenSize, Black);
    const Ref<Image> image = Add<Image>(screen, {500, 500}, {200, 200});
    image->SetSprite(Flag());
    // The quarters, clockwise from the top right.
    const Vec2 probes[] = {{570, 560}, {570, 440}, {430, 440}, {430, 560}};
    // The colours follow the order of the probes. The radial fill starts at the top and turns
    // clockwise: 0.7 is 252 degrees and takes in the probes at about 49, 131 and 229 degrees but
    // not the one at 311, while 0.1 is 36 degrees and reaches none.
    const std::tuple<Image::Fill, float, std::array<Color, 4>> cases[] = {
        {Image::Fill::Horizontal, 0.4f, {Black, Black, Red, Red}},
        {Image::Fill::Vertical, 0.5f, {Black, Blue, Red, Black}},
        {Image::Fill::Radial, 0.7f, {Blue, Blue, Red, Black}},
        {Image::Fill::Radial, 0.1f, {Black, Black, Black, Black}},
    };
    for (const auto& [fill, amount, colors] : cases) {
        image->fill = fill;
        image->SetFillAmount(amount);
        Draw();
        for (int i = 0; i < 4; ++i)
            EXPECT_THAT(At(probes[i].x, probes[i].y), Shows(colors[i])) << amount << " at " << i;
    }
}

TEST_F(RendererTest, SlicesAndTilesHaveNoSeamsOrFringes) {
    AddSolid(screen, {540, 960}, ScreenSize, Red);
    // The fractional positions and sizes put edges between pixels, where seams and fringes would
    // show.
    AddImage("Kit/Round", {300.7f, 300.3f}, {401.3f, 333.7f});
    const Ref<Image> tiles = AddImage("Kit/Square", {800.7f, 300.3f}, {301.3f, 333.7f});
    tiles->fit = Image::Fit::Tile;
    tiles->tileOffset = {0.3f, 0.6f};
    Draw();

    // Steps of 2 visit each frame pixel of the area once, as At halves its arguments.
    for (float y = 100; y < 500; y += 2) {
        for (float x = 60; x < 1000; x += 2) {
            // White over red is never less than fully red.
            ASSERT_GT(At(x, y).r, 0.98f) << x << ' ' << y;
            // The white check keeps clear of the edges: the sliced image spans about 100 to 501
            // across, the tiled one 650 to 951, and both about 133 to 467 in height.
            if (y > 150 && y < 450 && ((x > 120 && x < 480) || (x > 656 && x < 946)))
                ASSERT_THAT(At(x, y), Shows(White)) << x << ' ' << y;
        }
    }
    EXPECT_THAT(At(103, 137), Shows(Red)) << "the corner stays round";
}

TEST_F(RendererTest, LooksAreInherited) {
    AddSolid(screen, {540, 960}, ScreenSize, Black);
    Add<Image>(screen, {500, 500}, {64, 64})->SetSprite(Flag());

    // The look is set on the parent and the flag below it is probed, so the change can only have
    // been inherited.
    screen->look = Look::Grey;
    Draw();
    EXPECT_THAT(At(480, 500), Shows(Color{0.3f, 0.3f, 0.3f}));
    screen->look = Look::Outline;
    Draw();
    EXPECT_THAT(At(470, 500), Shows(Red));
    // The flag's left edge is at 468. Three pixels outside it the outline is bright in green,
    // which neither the red flag nor the black background is, and twelve pixels outside it has
    // ended.
    EXPECT_GT(At(465, 500).g, 0.9f);
    EXPECT_THAT(At(456, 500), Shows(Black));
}

TEST_F(RendererTest, TextIsCentredOutlinedColouredAndTyped) {
    AddSolid(screen, {540, 960}, ScreenSize, Black);
    const Ref<Text> text = Add<Text>(screen, {500, 500}, {400, 200});
    text->SetFontSize(120);
    text->outline = 8;
    text->outlineColor = Blue;
    text->SetText("H<#FF0000>H");
    const auto extentOf = [&](Color color) {
        // The rectangle starts inside out, so the first match sets both corners, and a colour
        // found nowhere leaves it empty.
        Rect extent{ScreenSize, {}};
        for (float y = 400; y < 600; y += 2)
            for (float x = 300; x < 700; x += 2)
                if (testing::Value(At(x, y), Shows(color)))
                    extent = {{std::min(extent.min.x, x), std::min(extent.min.y, y)},
                              {std::max(extent.max.x, x + 2), std::max(extent.max.y, y + 2)}};
        return extent;
    };

    Draw();
    const Rect white = extentOf(White);
    EXPECT_LT((extentOf(Blue).Center() - Vec2{500, 500}).Length(), 3);
    // The outline is 8 wide. The tolerance of 2 is one frame pixel, the finest step this
    // measurement has.
    EXPECT_NEAR(white.min.x - extentOf(Blue).min.x, 8, 2);
    EXPECT_GT(extentOf(Red).min.x, white.max.x);

    // Hiding the second letter must not move the first, so the layout still counts letters that
    // are not shown yet.
    text->visibleCharacters = 1;
    Draw();
    EXPECT_EQ(extentOf(White), white);
    EXPECT_TRUE(extentOf(Red).IsEmpty());
}

TEST_F(RendererTest, SpritesAndRunningNumbersShareOneBatch) {
    AddImage("Kit/ButtonLeaf", {500, 500}, {300, 100});
    // The text lies between the two sprites in the tree, so glyphs on another texture would split
    // the frame into several batches.
    const Ref<Text> text = Add<Text>(screen, {500, 500}, {300, 100});
    AddImage("Icon/Coin", {400, 500}, {80, 80});
    for (int i = 0; i < 50; ++i) {
        text->SetText(std::to_string(i * 7919));
        engine.Draw();
    }
    EXPECT_EQ(engine.GetRenderer().LastFrame().batches.size(), 1u);
}

/// A change of texture costs a software renderer a batch, so flat colours are drawn from the white of the page whose
/// pictures lie around them, however they blend, and look as they did alone.
TEST_F(RendererTest, FlatColoursJoinThePicturesAroundThem) {
    AddSolid(screen, {200, 300}, {100, 100}, Red);
    AddImage("Icon/Coin", {400, 500}, {80, 80});
    AddSolid(screen, {540, 1200}, {600, 400}, Green);
    AddSolid(screen, {700, 1300}, {100, 100}, {0, 0, 1, 0.5f});
    AddImage("Kit/ButtonLeaf", {500, 700}, {300, 100});
    Draw();
    EXPECT_EQ(engine.GetRenderer().LastFrame().batches.size(), 1u);
    // Compared exactly and not with Shows, as a flat colour sampled beside a picture could pick up
    // a little of it. The pixel is position {200, 300}, and the next one is {400, 1200}.
    EXPECT_EQ(frame.At(100, frame.height - 1 - 150), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(frame.At(200, frame.height - 1 - 600), (Pixel{0, 255, 0, 255}));
    EXPECT_THAT(At(700, 1300), Shows(Color{0, 0.5f, 0.5f}));
}

/// A software renderer's time goes into filling pixels, so a large opaque picture is written without reading what
/// lies beneath, the tiles of a wall together, and one drawn upright with a pixel for each texel samples the nearest
/// texel.
TEST_F(RendererTest, LargePicturesAreDrawnTheCheapestWayThatLooksTheSame) {
    struct Case {
        const char* sprite;
        bool tiled;
        float rotation;
        bool blended;
        bool exact;
    };
    // The last two cases differ in rotation alone, so the ten degrees are what takes the exact
    // sampling away.
    for (const Case& test : {Case{"Kit/Square", true, 0, false, true}, Case{"Story/BareIsland", false, 0, true, true},
                             Case{"Story/BareIsland", false, 10, true, false}}) {
        // The previous case's image has to go, since one batch is expected and the first is the
        // one examined.
        screen->DestroyChildren();
        const Ref<Image> image = AddImage(test.sprite, {540, 960}, test.tiled ? Vec2{600, 600} : Vec2{820, 346});
        if (test.tiled)
            image->fit = Image::Fit::Tile;
        image->GetNode().SetRotation(test.rotation);
        engine.Step(0);
        engine.Draw();
        const auto& batches = engine.GetRenderer().LastFrame().batches;
        ASSERT_EQ(batches.size(), 1u) << test.sprite;
        EXPECT_EQ(batches[0].blended, test.blended) << test.sprite << " at " << test.rotation;
        EXPECT_EQ(batches[0].exact, test.exact) << test.sprite << " at " << test.rotation;
    }
}

TEST_F(RendererTest, TheAtlasKeepsWhatIsDrawnAndFreesTheRest) {
    Atlas atlas(display);
    const auto key = [](uint32_t id) { return Atlas::Key{Atlas::Key::Kind::Sprite, id, 0}; };
    // This entry alone sets the size that the atlas has to shrink back to at the end.
    atlas.Add(key(0), Bitmap(500, 500), {});
    const size_t one = atlas.Bytes();
    for (uint32_t id = 1; id < 400; ++id) {
        atlas.BeginFrame();
        ASSERT_LE(atlas.Bytes(), Atlas::BudgetBytes);
        // Finding an entry counts as using it, which is what keeps this one while the 399 others
        // crowd in.
        ASSERT_TRUE(atlas.Find(key(0)));
        atlas.Add(key(id), Bitmap(200, 200), {});
    }
    // Only the first entry is asked for now, so the pages without it pass their KeptFrames and are
    // dropped.
    for (int i = 0; i < 2 * Atlas::KeptFrames; ++i) {
        atlas.BeginFrame();
        ASSERT_TRUE(atlas.Find(key(0)));
    }
    EXPECT_EQ(atlas.Bytes(), one);
    EXPECT_FALSE(atlas.Find(key(399)));
}

/// A busy battle's pictures and texts fit on one page only if a tall picture leaves the room beside it to the smaller
/// ones: in rows of one height each, this mix took two pages, and the frame took turns between them.
TEST_F(RendererTest, APageHoldsAMixOfSizesWithLittleRoomLeft) {
    Atlas atlas(display);
    // The counter lives outside the lambda, so the three calls below never reuse a key.
    uint32_t id = 0;
    std::vector<Patch> patches;
    const auto add = [&](int count, int width, int height) {
        for (int i = 0; i < count; ++i)
            patches.push_back(atlas.Add({Atlas::Key::Kind::Sprite, id++, 0}, Bitmap(width, height), {}));
    };
    // About four fifths of a page, with the borders: a tall picture, a hundred icons and six hundred glyphs.
    add(1, 120, 1000);
    add(100, 62, 62);
    add(600, 18, 22);

    const Texture* const page = patches.front().texture;
    // Dividing a patch's size in pixels by its share of the page gives the side of the page: 120
    // pixels over a uv width of 0.1 would mean 1200.
    const float side = patches.front().size.x / patches.front().uv.Size().x;
    std::vector<PixelRect> places;
    for (const Patch& patch : patches) {
        ASSERT_EQ(patch.texture, page);
        // The uv leaves out a border of one pixel on each side, so the place taken starts one
        // earlier and is two larger: an icon of 62 takes 64 by 64, a glyph 20 by 24.
        const Vec2 corner = patch.uv.min * side - Vec2{1, 1};
        places.push_back(
            {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(patch.size.x) + 2, RoundToInt(patch.size.y) + 2});
    }
    for (size_t a = 0; a < places.size(); ++a) {
        const PixelRect& one = places[a];
        ASSERT_TRUE(one.x >= 0 && one.y >= 0 && one.x + one.width <= side && one.y + one.height <= side) << a;
        for (size_t b = a + 1; b < places.size(); ++b) {
            const PixelRect& other = places[b];
            // Two rectangles are apart if one ends before the other begins on at least one axis.
            // With 701 patches this compares 245,350 pairs, and ASSERT stops at the first overlap.
            ASSERT_TRUE(one.x + one.width <= other.x || other.x + other.width <= one.x ||
                        one.y + one.height <= other.y || other.y + other.height <= one.y)
                << a << " and " << b << " overlap";
        }
    }
}

TEST_F(RendererTest, AnEntryKeptAndUsedStaysUntilItsPageGoes) {
    Atlas atlas(display);
    const auto key = [](uint32_t id) { return Atlas::Key{Atlas::Key::Kind::Sprite, id, 0}; };
    // The first has a page of its own; the second shares one, which goes once it is no longer drawn.
    atlas.Add(key(0), Bitmap(500, 500), {});
    atlas.Add(key(1), Bitmap(100, 100), {});
    AtlasEntry* const kept = atlas.FindEntry(key(0));
    ASSERT_TRUE(kept);
    const uint64_t generation = atlas.Generation();
    // Another atlas starts with a different generation, so an entry remembered from one cannot
    // pass for an entry of the other.
    EXPECT_NE(generation, Atlas(display).Generation());
    for (int i = 0; i < 2 * Atlas::KeptFrames; ++i) {
        atlas.BeginFrame();
        // Use takes the remembered entry without looking up its key, and still has to mark it as
        // drawn, or its page would be dropped within this loop.
        EXPECT_EQ(&atlas.Use(*kept), &kept->patch);
    }
    EXPECT_FALSE(atlas.Find(key(1)));
    // A remembered entry may be trusted without a lookup only while the generation is the same.
    EXPECT_NE(atlas.Generation(), generation) << "what was kept from before the drop may be gone";
    EXPECT_EQ(atlas.Find(key(0)), &kept->patch);
}

TEST_F(RendererTest, AGraphicFindsItsPatchAgainWhenItsSpriteChangesOrItsPageWasDropped) {
    const Ref<Image> image = Add<Image>(screen, {500, 1000}, {200, 200});
    image->SetSprite(Plain({255, 0, 0, 255}));
    // The first frame has to find the patch, and the second can draw from what the image
    // remembers.
    for (int i = 0; i < 2; ++i) {
        Draw();
        EXPECT_THAT(At(450, 1000), Shows(Red));
    }
    // Another sprite of the same size.
    image->SetSprite(Plain({0, 255, 0, 255}));
    Draw();
    EXPECT_THAT(At(450, 1000), Shows(Green));

    // Left undrawn, the picture loses its page, and what the image remembers of it is gone with it.
    const size_t bytes = engine.GetRenderer().TextureBytes();
    image->GetNode().SetActive(false);
    for (int i = 0; i < 2 * Atlas::KeptFrames; ++i)
        engine.Draw();
    // Proves that a page really went, without which the last check would say nothing about finding
    // the patch again.
    ASSERT_LT(engine.GetRenderer().TextureBytes(), bytes);
    image->GetNode().SetActive(true);
    Draw();
    EXPECT_THAT(At(450, 1000), Shows(Green));
}

TEST_F(RendererTest, PicturesAddedAfterAFrameLeaveTheEarlierOnesInPlace) {
    const Ref<Image> flag = Add<Image>(screen, {300, 1000}, {200, 200});
    flag->SetSprite(Flag());
    Draw();

    // Each frame brings a new picture into the page that the frames before it drew from.
    const Pixel colors[] = {{0, 255, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}};
    for (int i = 0; i < 3; ++i) {
        Add<Image>(screen, {200 + 300.0f * i, 500}, {200, 200})->SetSprite(Plain(colors[i]));
        Draw();
        // The flag spans 200 to 400, so these two probes see both halves, and a new picture
        // written over either would show.
        EXPECT_THAT(At(250, 1000), Shows(Red));
        EXPECT_THAT(At(350, 1000), Shows(Blue));
    }
    EXPECT_THAT(At(200, 500), Shows(Green));
    EXPECT_THAT(At(500, 500), Shows(Black));
    EXPECT_THAT(At(800, 500), Shows(White));
}

TEST_F(RendererTest, TheMouseIsMappedPastTheSideBars) {
    // The window is 600 wide with bars of 30, so x 30 is the screen's left edge, and window y runs
    // downwards from the top. In the second case 270 * 2 = 540 and (960 - 240) * 2 = 1440.
    EXPECT_EQ(display.WindowToScreen(SideBar, 960), (Vec2{0, 0}));
    EXPECT_EQ(display.WindowToScreen(SideBar + 270, 240), (Vec2{540, 1440}));
}

TEST_F(RendererTest, BadArtIsNamedOnce) {
    const ContentCopy content;
    content.Write("art/A/Torn.svg", "<svg width='8'");
    content.Write("art/A/Slice.svg", "<svg width='8' height='8' data-slice='1 2'/>");
    content.Write("art/A/Unbaked.svg", "<svg width='8' height='6' data-pivot='0.5 0'/>");
    SpriteLibrary library(content.folder, content.root);
    const Sprite unbaked = library.Find("A/Unbaked");
    // Size and pivot come from the SVG, so they are known although no baked picture exists.
    EXPECT_EQ(unbaked.Size(), (Vec2{8, 6}));
    EXPECT_EQ(unbaked.Pivot(), (Vec2{0.5f, 0}));
    Add<Image>(screen, {500, 500}, {8, 6})->SetSprite(unbaked);

    // Collecting starts after the library is made, so the two broken files are reported when they
    // are looked up, and the missing picture when it is drawn. The second pass must add nothing,
    // and the unknown key is refused without an error.
    const ExpectedErrors log;
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* const key : {"A/Torn", "A/Slice", "A/Unknown"})
            EXPECT_FALSE(library.Find(key));
        engine.Draw();
    }
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("Torn.svg"), HasSubstr("Slice.svg: data-slice"),
                                                 HasSubstr("Unbaked.png")));
}
