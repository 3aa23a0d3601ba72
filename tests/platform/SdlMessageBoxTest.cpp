#include "platform/SdlMessageBox.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

/// The offscreen driver has no dialogs of its own, as a desktop without a helper program has none.
class SdlMessageBoxTest : public testing::Test {
protected:
    void SetUp() override { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }
    void TearDown() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

    static SDL_Point SizeOf(const SdlMessageBox& box) {
        SDL_Point size;
        SDL_GetWindowSize(box.Window(), &size.x, &size.y);
        return size;
    }

    /// The pixels of the window that are dark enough to be lettering, in the rows from `top` to `bottom`.
    static int DarkPixels(const SdlMessageBox& box, int top, int bottom) {
        const SDL_Point size = SizeOf(box);
        std::vector<Uint8> pixels(4 * size.x * size.y);
        EXPECT_EQ(SDL_RenderReadPixels(box.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 4 * size.x), 0);
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < size.x; ++x)
                count += pixels[4 * (y * size.x + x)] < 128;
        return count;
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static SDL_Event Key(SDL_Keycode key) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN}};
        event.key.keysym.sym = key;
        return event;
    }
    static SDL_Event Release(SDL_Point at) {
        return {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = at.x, .y = at.y}};
    }
    static int KeysLeft() { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN); }
};

TEST_F(SdlMessageBoxTest, DrawsTheMessageItselfAndWrapsALongOne) {
    const std::string reason = "Lumpets cannot start. The folder /home/a/.local/share/lumpets cannot be written.";
    const auto box = SdlMessageBox::Open("Lumpets", reason);
    ASSERT_TRUE(box);
    const SDL_Point size = SizeOf(*box);
    // The text stands above the button, which is in the last quarter or so.
    EXPECT_GT(DarkPixels(*box, 0, size.y / 2), 300);

    const auto longer = SdlMessageBox::Open("Lumpets", reason + " " + reason + " " + reason);
    ASSERT_TRUE(longer);
    EXPECT_EQ(SizeOf(*longer).x, size.x);
    EXPECT_GT(SizeOf(*longer).y, size.y + 40);
}

TEST_F(SdlMessageBoxTest, ClosesByItsButtonAKeyOrTheWindowAndByNothingElse) {
    const auto box = SdlMessageBox::Open("Lumpets", "Lumpets cannot start.");
    ASSERT_TRUE(box);
    const SDL_Point size = SizeOf(*box);
    const SDL_Point button{size.x - 40, size.y - 40};
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    const SDL_Event closing[] = {Key(SDLK_RETURN),
                                 Key(SDLK_ESCAPE),
                                 Release(button),
                                 {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_CLOSE}}};
    for (const SDL_Event& close : closing) {
        // The run reads past what it ignores, and stops at what closes it.
        Push(Key(SDLK_a));
        Push(Release({20, 10}));
        Push(close);
        Push(Key(SDLK_RETURN));
        box->Run();
        EXPECT_EQ(KeysLeft(), 1) << close.type;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

} // namespace
