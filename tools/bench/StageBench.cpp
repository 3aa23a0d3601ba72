// The cost of a busy stage: six floors of three slots, all automated, under the whole HUD.

#include "drive/Script.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "game/stage/InGameTycoon.h"
#include "platform/SdlDisplay.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int PlainLumpet = 1;
constexpr int UsualCrowd = 100;
constexpr int FillingSteps = 3600;
/// Before its frames are counted, the stage is watched for as long as it takes to set all its texts and pictures
/// on the atlas, as a player would have watched it while the crowd grew.
constexpr int WatchedSteps = 600;

class BusyStage {
public:
    explicit BusyStage(int walkers) {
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

/// A whole frame of the game, or only its quads handed over again.
void Frame(benchmark::State& state, bool playing) {
    BusyStage stage(UsualCrowd);
    Engine& engine = Engine::Current();
    SdlDisplay& display = stage.session.Machine().display.Opened();
    for (int step = 0; step < WatchedSteps; ++step) {
        stage.Step();
        engine.Draw();
        display.Present();
    }

    for ([[maybe_unused]] const auto iteration : state) {
        if (playing) {
            stage.Step();
            engine.Draw();
        } else {
            display.Draw(engine.GetRenderer().LastFrame());
        }
        display.Present();
    }
    stage.session.Finish();
}

} // namespace

BENCHMARK(Step)->Arg(UsualCrowd)->Arg(10 * UsualCrowd)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, bare, false)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, game, true)->Iterations(300)->Unit(benchmark::kMillisecond);
