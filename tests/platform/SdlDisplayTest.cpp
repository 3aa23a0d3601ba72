/*
 * Draws plain textures through SdlDisplay into an offscreen window and reads frames back to see
 * what became visible. Calls ask for work that a drawing thread does later, so the tests check
 * that requests keep their order and that a failure surfaces at a wait. Most of them write a
 * texture, wrap it in a list with Covered, draw, and compare pixels before or after Present, with
 * Finish to wait for the rest.
 */
#include "platform/SdlDisplay.h"
#include "engine/base/Math.h"
#include "engine/draw/DrawFixture.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Display.h"

using testing::HasSubstr;

namespace {

constexpr Pixel RedPixel{255, 0, 0, 255};
constexpr Pixel BluePixel{0, 0, 255, 255};
constexpr Pixel GreenPixel{0, 255, 0, 255};
constexpr Pixel YellowPixel{255, 255, 0, 255};

Bitmap Plain(int width, int height, Pixel color) {
    Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.pixels, color);
    return bitmap;
}

/// One quad over the whole frame, from the whole texture.
DrawList Covered(const Texture& texture, PixelRect frame) {
    // White vertices leave the texture's colours as they are.
    const auto corner = [](float x, float y, Vec2 uv) { return Vertex{{x, y}, {255, 255, 255, 255}, uv}; };
    const auto width = static_cast<float>(frame.width);
    const auto height = static_cast<float>(frame.height);
    DrawList list;
    // The corners run round the frame from the top left, each with the matching corner of the
    // texture, so the texture is stretched over all of it.
    list.vertices = {corner(0, 0, {0, 0}), corner(width, 0, {1, 0}), corner(width, height, {1, 1}),
                     corner(0, height, {0, 1})};
    // The batch holds a pointer, so the texture has to outlive the list.
    list.batches = {{.texture = &texture, .clip = {0, 0, frame.width, frame.height}, .vertexCount = 4}};
    return list;
}

class SdlDisplayTest : public testing::Test {
protected:
    Pixel Middle() const {
        const Bitmap frame = display.ReadFrame();
        return frame.At(frame.width / 2, frame.height / 2);
    }
    /// The middles of the frame's left and right halves.
    std::pair<Pixel, Pixel> Halves() const {
        const Bitmap frame = display.ReadFrame();
        // In a frame 270 wide these are columns 67 and 202, well inside the halves and away from
        // the seam between two colours.
        return {frame.At(frame.width / 4, frame.height / 2), frame.At(frame.width * 3 / 4, frame.height / 2)};
    }

    // Declared before the display, which uses its handle, and so destroyed after it.
    OffscreenWindow window{270, 480};
    SdlDisplay display{window.handle};
};

} // namespace

TEST_F(SdlDisplayTest, AFrameIsRecordedWhileTheRendererIsMadeAndDrawnOnceItIs) {
    // Making the renderer in software takes a good part of the start.
    const PixelRect frame = display.Frame();
    EXPECT_FALSE(display.IsReady());
    EXPECT_EQ(frame, (PixelRect{0, 0, 270, 480}));
    const std::unique_ptr<Texture> texture = display.MakeTexture(8, 8);
    texture->Write(0, 0, Plain(8, 8, GreenPixel));
    display.Draw(Covered(*texture, frame));
    // Reading needs a finished frame, so this also shows that the write and the draw asked for
    // earlier were kept until the renderer existed.
    EXPECT_EQ(Middle(), GreenPixel);
    display.Present();
    display.Finish();
}

TEST_F(SdlDisplayTest, WritesAndFramesKeepTheOrderTheyWereAskedIn) {
    const std::unique_ptr<Texture> texture = display.MakeTexture(8, 8);
    texture->Write(0, 0, Plain(8, 8, RedPixel));
    // The list names the texture, not its content, so the same list can show red now and blue
    // later.
    const DrawList list = Covered(*texture, display.Frame());
    display.Draw(list);
    // Written after the frame was asked for, so it shows only in the next one.
    texture->Write(0, 0, Plain(8, 8, BluePixel));
    EXPECT_EQ(Middle(), RedPixel);
    display.Present();

    display.Draw(list);
    EXPECT_EQ(Middle(), BluePixel);
    display.Present();
    display.Finish();
}

TEST_F(SdlDisplayTest, WritesIntoATextureThatFramesStillDrawFromKeepAllThatWasWritten) {
    const std::unique_ptr<Texture> texture = display.MakeTexture(8, 8);
    // Covers four of the eight columns, so every write leaves a half that must survive it.
    const auto paint = [&](int x, Pixel color) { texture->Write(x, 0, Plain(4, 8, color)); };
    const DrawList list = Covered(*texture, display.Frame());
    const auto frame = [&] {
        display.Draw(list);
        display.Present();
    };
    paint(0, RedPixel);
    paint(4, RedPixel);
    frame();

    // Each write lands while the last frame may still draw from the texture.
    paint(0, BluePixel);
    frame();
    // The red half was not written again. A display that answers a busy texture with a fresh one
    // has to carry that half over.
    EXPECT_EQ(Halves(), std::pair(BluePixel, RedPixel));
    // Two frames without a write, so the next one meets a texture that several frames have drawn
    // from.
    frame();
    frame();
    paint(4, GreenPixel);
    frame();
    EXPECT_EQ(Halves(), std::pair(BluePixel, GreenPixel));
    paint(0, YellowPixel);
    frame();
    EXPECT_EQ(Halves(), std::pair(YellowPixel, GreenPixel));
    // Two writes between the same two frames: the second must not undo the first.
    paint(4, RedPixel);
    paint(0, RedPixel);
    frame();
    EXPECT_EQ(Halves(), std::pair(RedPixel, RedPixel));
    display.Finish();
}

TEST_F(SdlDisplayTest, WhatFailsWhileDrawingIsThrownOnceAtTheNextWait) {
    // 1 << 20 is 1,048,576 pixels across, more than the renderer can make. The call itself still
    // returns, and the failure waits for Finish.
    const std::unique_ptr<Texture> huge = display.MakeTexture(1 << 20, 1);
    EXPECT_THAT([&] { display.Finish(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("A texture cannot be made")));
    // The error was used up when it was thrown, so later calls go on without it.
    EXPECT_NO_THROW(display.Present());
    EXPECT_NO_THROW(display.Finish());
}

TEST_F(SdlDisplayTest, WindowEventsStillReachTheirReaderAndTheFrameFollowsTheWindow) {
    // Until then the window is the drawing thread's, which may make it anew.
    display.WaitUntilReady();
    // Drops what the start left in the queue, so a size event found below comes from the resize.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_SetWindowSize(window.handle, 540, 480);
    display.Finish();

    bool resized = false;
    // Reads the queue to its end, and a match once found is kept whatever follows.
    for (SDL_Event event; SDL_PollEvent(&event);)
        resized |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
                   event.window.windowID == SDL_GetWindowID(window.handle);
    EXPECT_TRUE(resized);

    // The height still allows a frame 270 wide, so the other 540 - 270 = 270 pixels are split into
    // 135 on either side.
    EXPECT_EQ(display.Frame(), (PixelRect{135, 0, 270, 480}));
}
