#pragma once

// The frames of a benchmark: a game drawn at a large phone's size, once it has been watched long enough to set all its
// texts and pictures on the atlas, as a player would have watched it.

#include "drive/Session.h"
#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "platform/SdlDisplay.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace Bench {

/// A large phone's screen, which a software renderer feels most.
constexpr int FrameWidth = 1080;
/// Ten seconds of play before the frames are counted.
constexpr int WatchedSteps = 600;
constexpr double FramesPerSecond = 60;

/// The processor time of all the program's threads, the drawing's included.
inline double ProcessSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

/// Frames of a game that `step` plays, once `session` has been watched for `WatchedSteps`. `cores` is the processor
/// time that a second of play at 60 frames takes, in seconds: how many cores the game keeps busy; `batches` is how many
/// runs of quads the last frame was handed over in. Without `playing`
/// only the last frame's quads are handed over again. The session is left open.
template <class Stepping>
void Frames(benchmark::State& state, Drive::Session& session, Stepping step, bool playing = true) {
    Engine& engine = Engine::Current();
    SdlDisplay& display = session.Machine().display.Opened();
    for (int watched = 0; watched < WatchedSteps; ++watched) {
        step();
        engine.Draw();
        display.Present();
    }

    const double startSeconds = ProcessSeconds();
    for ([[maybe_unused]] const auto iteration : state) {
        if (playing) {
            step();
            engine.Draw();
        } else {
            display.Draw(engine.GetRenderer().LastFrame());
        }
        display.Present();
    }
    display.Finish();
    state.counters["cores"] =
        (ProcessSeconds() - startSeconds) * FramesPerSecond / static_cast<double>(state.iterations());
    state.counters["batches"] = static_cast<double>(engine.GetRenderer().LastFrame().batches.size());
}

} // namespace Bench
