/*
 * Runs the machine's loop with a callback that counts frames and ends the run by returning true,
 * then compares what the loop did or how long it took. Events go through SDL's queue, pushed
 * before the run or from within it. A further callback says whether the game is still starting,
 * which the timing tests use to compare free steps with frames held to the display's beat.
 */
#include "platform/DesktopMachine.h"
#include "engine/Engine.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "platform/SdlWindow.h"
#include "platform/TemporaryFolder.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <thread>

namespace {

/// The real loop in an offscreen window, fed with the events that a desktop would send.
class DesktopMachineTest : public testing::Test {
protected:
    // Set for the whole suite, before the first machine member is constructed, so the tests need
    // no sound device.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushWindow(SDL_WindowEventID what) {
        Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
    }
    static void PushButton(Uint8 button, Uint8 state) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        Push({.button = {.type = type, .button = button, .state = state, .x = 135, .y = 240}});
    }

    /// How long a start-up of so many steps takes, which has work for each next frame or waits on an answer.
    double StartingSeconds(int steps, bool working) {
        Lifetime routine;
        if (working)
            StartRoutine(routine, EveryFrame());
        int stepped = 0;
        const auto startedAt = std::chrono::steady_clock::now();
        // The starting callback stays true until the very step that ends the run, so all the
        // measured time counts as start-up.
        machine.Run(engine, [&] { return ++stepped == steps; }, [&] { return stepped < steps; });
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
    }

    // Waits for the next frame again as soon as one arrives, so there is work pending at every
    // step.
    static Routine EveryFrame() {
        while (true)
            co_await Wait::NextFrame();
    }

    // The order of these members matters: the machine is built on the folder's path and the engine
    // from the machine's parts, and they are destroyed the other way round.
    TemporaryFolder folder;
    DesktopMachine machine{folder.Path(), SdlWindow::Kind::Offscreen};
    Engine engine{machine.Parts(1)};
};

TEST_F(DesktopMachineTest, MinimisingPausesLosingFocusDoesNotAndClosingPausesLast) {
    std::vector<std::string> seen;
    std::jthread player;
    engine.OnPause.Subscribe(&engine.Root(), [&](bool paused) {
        seen.emplace_back(paused ? "pause" : "resume");
        // The first pause starts the thread; the closing pause finds it joinable and sends no
        // second restore.
        if (paused && !player.joinable())
            player = std::jthread([] {
                // No frame runs while the loop is paused, so the event that wakes it has to come
                // from another thread.
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                PushWindow(SDL_WINDOWEVENT_RESTORED);
            });
    });

    int frame = 0;
    // Frame 1 loses the focus and nothing is recorded for it. Frame 2 minimises, which gives the
    // pause, and the thread's restore gives the resume. Frame 3 asks to quit, which gives the last
    // pause without a fourth frame. The returned condition stops a loop that would ignore the
    // quit.
    machine.Run(engine, [&] {
        seen.emplace_back("frame");
        if (++frame == 3)
            Push({.type = SDL_QUIT});
        else
            PushWindow(frame == 1 ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_MINIMIZED);
        return frame > 3;
    });
    EXPECT_THAT(seen, testing::ElementsAre("frame", "frame", "pause", "resume", "frame", "pause"));
}

TEST_F(DesktopMachineTest, TheLeftButtonIsAFingerAndEscapeIsBack) {
    // A whole right click goes first, so a loop that took any button for a finger would record two
    // taps.
    PushButton(SDL_BUTTON_RIGHT, SDL_PRESSED);
    PushButton(SDL_BUTTON_RIGHT, SDL_RELEASED);
    PushButton(SDL_BUTTON_LEFT, SDL_PRESSED);
    PushButton(SDL_BUTTON_LEFT, SDL_RELEASED);
    Push({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});

    std::vector<Vec2> taps;
    int backs = 0;
    int frames = 0;
    machine.Run(engine, [&] {
        if (Input::PointerWentUp())
            taps.push_back(Input::PointerPosition());
        backs += Input::BackReleased();
        return ++frames == 6;
    });
    // The position is in the game's units, not the window's: x doubles from 135 to 270, while y
    // becomes 1440, not the 480 that doubling alone would give.
    EXPECT_THAT(taps, testing::ElementsAre(Vec2{270, 1440}));
    EXPECT_EQ(backs, 1);
}

TEST_F(DesktopMachineTest, AStartingGameStepsWithoutWaitingForTheBeatAndThenKeepsIt) {
    constexpr int StartingSteps = 30;
    constexpr int LaterFrames = 7;
    using Clock = std::chrono::steady_clock;
    int steps = 0;
    Clock::time_point startedAt = Clock::now();
    Clock::time_point startEndedAt;
    machine.Run(
        engine,
        [&] {
            // The last starting step; the next one waits for the display, which may still be making its renderer.
            if (++steps == StartingSteps - 1)
                startEndedAt = Clock::now();
            return steps == StartingSteps + LaterFrames;
        },
        [&] { return steps < StartingSteps - 1; });
    const auto seconds = [](Clock::duration span) { return std::chrono::duration<double>(span).count(); };
    // At the display's beat the start would take half a second.
    EXPECT_LT(seconds(startEndedAt - startedAt), 0.25);
    // Eight steps, 30 to 37, follow the noted moment, but the bound asks for six intervals of a
    // sixtieth of a second, 0.1 s, which leaves room for frames that come early.
    EXPECT_GT(seconds(Clock::now() - startEndedAt), (LaterFrames - 1) / 60.0);
}

TEST_F(DesktopMachineTest, AStartUpWithWorkForTheNextFrameGoesStraightOnToIt) {
    // Pausing a millisecond between steps would take a tenth of a second.
    EXPECT_LT(StartingSeconds(100, true), 0.05);
}

TEST_F(DesktopMachineTest, AStartUpThatWaitsOnAnAnswerPausesBetweenItsSteps) {
    // With no routine waiting for a frame, the same hundred steps must average more than a
    // millisecond each.
    EXPECT_GT(StartingSeconds(100, false), 0.1);
}

} // namespace
