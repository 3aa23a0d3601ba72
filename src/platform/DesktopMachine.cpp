#include "platform/DesktopMachine.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Machine.h"
#include "platform/Locations.h"
#include "platform/PngFile.h"
#include "platform/SdlWindow.h"
#include "platform/Settings.h"

#include <SDL.h>

#include <thread>

namespace {

/// After a stall the game loses the rest, so that nothing jumps across the screen.
constexpr double LongestFrameSeconds = 0.25;
/// Waking a little early keeps the cap from missing the display's own beat.
constexpr double WakeEarlySeconds = 0.002;
/// Signals do not wake a wait for events, so it is cut into pieces.
constexpr int MinimisedWaitMilliseconds = 200;
/// Between the steps of a start-up that is waiting, on the network perhaps; one that has work goes straight on.
constexpr double StartingStepSeconds = 0.001;

void SetIcon(SDL_Window* window) {
    const std::filesystem::path file = Locations::Baked() / "art/Kit/AppIcon.png";
    std::optional<Bitmap> picture = ReadPng(file);
    SDL_Surface* const icon = picture ? SDL_CreateRGBSurfaceWithFormatFrom(
                                            picture->pixels.data(), picture->width, picture->height, sizeof(Pixel) * 8,
                                            picture->width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32)
                                      : nullptr;
    if (!icon)
        return Log::Warning("the window has no icon: {} cannot be read", file.string());
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace

DesktopMachine::DesktopMachine(const std::filesystem::path& dataFolder, SdlWindow::Kind kind)
    : files(dataFolder),
      device(Settings(Locations::Content(), dataFolder)),
      window(kind),
      display(window.Get(), /*vsync=*/true),
      input(window.Get(), display) {}

Machine DesktopMachine::Parts(uint64_t seed) {
    return {
        .clock = &clock,
        .files = &files,
        .device = &device,
        .http = &http,
        .services = &services.Open(files, device, clock),
        .fonts = &fonts,
        .display = &display,
        .audio = &audio,
        .content = Locations::Content(),
        .baked = Locations::Baked(),
        .seed = seed,
    };
}

void DesktopMachine::Run(Engine& engine, const std::function<bool()>& isOver, const std::function<bool()>& isStarting) {
    lastFrameAt = nextFrameAt = clock.Seconds();
    // The game starts while the display makes ready to draw, and the window is not the game's to use before.
    bool shown = false;
    const auto showWindow = [&] {
        display.WaitUntilReady();
        SetIcon(window.Get());
        SDL_ShowWindow(window.Get());
        shown = true;
        // The beat starts with the window.
        nextFrameAt = clock.Seconds();
    };
    while (!device.IsExiting()) {
        if (!shown && !(isStarting && isStarting()))
            showWindow();
        SDL_Event event;
        if (shown &&
            (engine.IsPaused() ? SDL_WaitEventTimeout(&event, MinimisedWaitMilliseconds) : SDL_PollEvent(&event))) {
            Handle(event, engine);
        } else if (!engine.IsPaused()) {
            Step(engine);
            const bool starting = isStarting && isStarting();
            const bool onBeat = clock.Seconds() >= nextFrameAt;
            if (!starting || (onBeat && (shown || display.IsReady()))) {
                // The first frame is recorded while the display may still be making ready: only showing it waits.
                engine.Draw();
                if (!shown)
                    showWindow();
                display.Present(!starting);
            }
            if (isOver && isOver())
                break;
            const double untilBeat = !starting || onBeat ? NextBeat() : 0;
            const double startingPause = engine.HasWorkForNextFrame() ? 0 : StartingStepSeconds;
            const double pause = starting ? startingPause : untilBeat - WakeEarlySeconds;
            std::this_thread::sleep_for(std::chrono::duration<double>(pause));
        }
    }
    engine.SetPaused(true);
}

void DesktopMachine::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT)
        return device.Exit();
    if (event.type != SDL_WINDOWEVENT)
        return input.Translate(event);

    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        SetMinimised(true, engine);
    else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        SetMinimised(false, engine);
}

void DesktopMachine::SetMinimised(bool minimised, Engine& engine) {
    if (minimised == engine.IsPaused())
        return;
    input.CancelAll();
    engine.SetPaused(minimised);
    lastFrameAt = nextFrameAt = clock.Seconds();
}

void DesktopMachine::Step(Engine& engine) {
    const double now = clock.Seconds();
    engine.Step(static_cast<float>(std::min(now - std::exchange(lastFrameAt, now), LongestFrameSeconds)));
}

double DesktopMachine::NextBeat() {
    const double now = clock.Seconds();
    nextFrameAt = std::max(now, nextFrameAt + 1.0 / std::max(1, device.FrameRate()));
    return nextFrameAt - now;
}
