// The cost of a busy stage: six floors of three slots, all automated, under the whole HUD.

#include "drive/Script.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "game/stage/InGameTycoon.h"
#include "platform/SdlDisplay.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr int PlainLumpet = 1;
constexpr int UsualCrowd = 100;
constexpr int FillingSteps = 3600;
/// Before its frames are counted, the stage is watched for as long as it takes to set all its texts and pictures
/// on the atlas, as a player would have watched it while the crowd grew.
constexpr int WatchedSteps = 600;
/// A large phone's screen, which a software renderer feels most.
constexpr int FrameWidth = 1080;
constexpr double FramesPerSecond = 60;

/// The processor time of all the program's threads, the drawing's included.
double ProcessSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

class BusyStage {
public:
    explicit BusyStage(int walkers, int width = Drive::SessionOptions{}.width) : session({.width = width}) {
        Drive::Script(session).Play("stage 12\n floors 6");
        for (int facility = 1004; facility <= 1009; ++facility)
            Drive::Script(session).Play(fmt::format("slots {} 3", facility));
        Drive::Script(session).Play("automate");

        // The crowd grows over a minute, so that it is spread over the floors.
        for (int step = 1; step <= FillingSteps; ++step) {
            InGameTycoon::Current()->MaxLumpetCnt.Set(walkers * step / FillingSteps);
            Step();
        }
    }

    /// Whoever leaves is replaced at once.
    void Step() {
        InGameTycoon::Current()->CreateProduct(PlainLumpet);
        session.Step();
    }

    Drive::Session session;
};

void Step(benchmark::State& state) {
    BusyStage stage(static_cast<int>(state.range()));
    for ([[maybe_unused]] const auto iteration : state)
        stage.Step();
    state.counters["walkers"] = InGameTycoon::Current()->CurLumpetCnt.Get();
    stage.session.Finish();
}

/// Frames of a game that `step` plays, once `session` has been watched long enough to set all its texts and pictures
/// on the atlas. `cores` is the processor time that a second of play at 60 frames takes, in seconds: how many cores
/// the game keeps busy. Without `playing` only the last frame's quads are handed over again.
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
    session.Finish();
}

void Frame(benchmark::State& state, bool playing) {
    BusyStage stage(UsualCrowd, FrameWidth);
    Frames(state, stage.session, [&] { stage.Step(); }, playing);
}

/// The island of a player with three cities behind them, left alone.
void IslandFrame(benchmark::State& state) {
    Drive::Session session({.width = FrameWidth});
    Drive::Script(session).Play("island 3");
    Frames(state, session, [&] { session.Step(); });
}

} // namespace

BENCHMARK(Step)->Arg(UsualCrowd)->Arg(10 * UsualCrowd)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, bare, false)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, game, true)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(IslandFrame)->Name("Frame/island")->Iterations(300)->Unit(benchmark::kMillisecond);
