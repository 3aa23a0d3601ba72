#pragma once

#include "engine/machine/Machine.h"
#include "platform/CurlHttpClient.h"
#include "platform/DataFolder.h"
#include "platform/DesktopDevice.h"
#include "platform/SdlAudio.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlFonts.h"
#include "platform/SdlWindow.h"
#include "platform/SystemClock.h"
#include "platform/WindowEvents.h"
#include "platform/local/LocalServices.h"

#include <functional>

class Engine;

/// The machine that players have: a window, sound, the network and real time. It knows nothing of the game, and runs
/// whatever the engine holds.
class DesktopMachine {
public:
    /// Throws `StartFailure` when the folder cannot be used or the window cannot be opened.
    explicit DesktopMachine(const std::filesystem::path& dataFolder, SdlWindow::Kind kind = SdlWindow::Kind::Desktop);

    /// What to build the engine from.
    Machine Parts(uint64_t seed);

    /// Runs frames until the window is closed, SIGINT or SIGTERM arrives, the device is told to exit, or `isOver`
    /// says so after a frame. The engine is paused while the window is minimised, and at the end.
    ///
    /// While `isStarting` holds, the engine steps as soon as it can and is drawn only on the display's beat, so that a
    /// start-up that needs many frames is not held to the frame rate. The frame after which it stops holding is drawn.
    /// Until the display can draw, such a start-up steps without a window. Throws `std::runtime_error` when nothing
    /// can draw into the window.
    void Run(Engine& engine, const std::function<bool()>& isOver = {}, const std::function<bool()>& isStarting = {});
    /// Waits until every frame drawn so far is shown.
    void FinishDrawing() { display.Finish(); }

    SystemClock clock;
    DataFolder files;
    DesktopDevice device;
    LocalServices services;

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void SetMinimised(bool minimised, Engine& engine);
    void Step(Engine& engine);
    /// Moves the beat on, and returns the seconds until it.
    double NextBeat();

    CurlHttpClient http;
    SdlWindow window;
    SdlDisplay display;
    SdlFonts fonts;
    SdlAudio audio;
    WindowEvents input;

    /// By the clock's seconds.
    double lastFrameAt = 0;
    double nextFrameAt = 0;
};
