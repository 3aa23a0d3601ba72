/*
 * Lets drawing tests look at real pixels: an engine renders into an offscreen SDL window and the
 * finished frame is read back as a bitmap. Tests add components under `screen` or the scene, call
 * Draw, then compare At with Shows. At reads the stored frame, so changes to the scene appear
 * there only after another Draw. Positions are in screen units, two for each frame pixel.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Text.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/SteppedClock.h"
#include "platform/Locations.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlFonts.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

/// A window that needs no desktop.
class OffscreenWindow {
public:
    OffscreenWindow(int width, int height) {
        // SDL chooses its video driver when the subsystem starts, so the hint has to come first.
        // Override priority also beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        handle = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
    }
    // A copy would destroy the same window twice.
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;
    ~OffscreenWindow() {
        SDL_DestroyWindow(handle);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* handle;
};

/// An engine that really draws, at half size in a window that is too wide for it.
class DrawFixture : public testing::Test {
protected:
    static constexpr int SideBar = 30;
    static constexpr Color Red{1, 0, 0};
    static constexpr Color Green{0, 1, 0};
    static constexpr Color Blue{0, 0, 1};
    static constexpr Color Black{0, 0, 0};
    static constexpr Color White{};

    DrawFixture() { screen->AddComponent<Canvas>(); }

    template <class T>
    static Ref<T> Add(const Ref<Node>& parent, Vec2 position, Vec2 size) {
        const Ref<Node> node = parent->AddChild("node");
        node->SetSize(size);
        node->SetPosition(position);
        return node->AddComponent<T>();
    }
    static Ref<Image> AddSolid(const Ref<Node>& parent, Vec2 position, Vec2 size, Color color) {
        const Ref<Image> image = Add<Image>(parent, position, size);
        image->solid = true;
        image->color = color;
        return image;
    }
    Ref<Image> AddImage(std::string_view key, Vec2 position, Vec2 size) {
        const Ref<Image> image = Add<Image>(screen, position, size);
        image->SetSprite(Sprite::Find(key));
        return image;
    }
    /// Its left half is red and its right half blue.
    Sprite Flag() {
        Bitmap pixels(64, 64);
        // Rows are 64 pixels long, so i % 64 is the column, and columns 0 to 31 become red.
        for (int i = 0; i < Count(pixels.pixels); ++i)
            pixels.pixels[i] = i % 64 < 32 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255};
        return engine.GetRenderer().Sprites().Adopt(pixels, {64, 64});
    }

    void Draw() {
        engine.Draw();
        frame = display.ReadFrame();
    }
    /// The colour last drawn at a position of the screen.
    Color At(float x, float y) const {
        // Screen y grows upwards while frame rows run downwards, hence the flip. Position {200,
        // 300} reads column 100 and the row 150 above the lowest one.
        const Pixel pixel = frame.At(Saturate(x / 2), frame.height - 1 - Saturate(y / 2));
        return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f};
    }

    // The order of these members matters: the display needs the window's handle, and the engine is
    // given pointers to the clock, fonts and display. Destruction runs in reverse, so the engine
    // goes before what it points to.
    OffscreenWindow window{540 + 2 * SideBar, 960};
    SdlDisplay display{window.handle};
    SdlFonts fonts;
    SteppedClock clock{DateTime(2027, 1, 4, 12)};
    Engine engine{{.clock = &clock,
                   .fonts = &fonts,
                   .display = &display,
                   .content = Locations::Content(),
                   .baked = Locations::Baked()}};
    Ref<Node> screen = engine.Scene().AddChild("screen");
    Bitmap frame;
};

// GoogleTest finds this by argument type and prints the channels when an expectation fails.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << color.r << ' ' << color.g << ' ' << color.b;
}

// The differences of the three channels are added up: one channel off by 10 of 255 passes (0.039),
// by 11 fails (0.043). Alpha is not compared.
MATCHER_P(Shows, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.04f;
}
