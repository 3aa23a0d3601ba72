// The cost of a busy stage: six floors of three slots, all automated, under the whole HUD.

#include "bench/Frames.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "game/stage/InGameTycoon.h"

#include <benchmark/benchmark.h>

namespace {

using Bench::Frames;
using Bench::FrameWidth;

constexpr int PlainLumpet = 1;
constexpr int UsualCrowd = 100;
constexpr int FillingSteps = 3600;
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

void Frame(benchmark::State& state, bool playing) {
    BusyStage stage(UsualCrowd, FrameWidth);
    Frames(state, stage.session, [&] { stage.Step(); }, playing);
    stage.session.Finish();
}

/// The island of a player with three cities behind them, left alone.
void IslandFrame(benchmark::State& state) {
    Drive::Session session({.width = FrameWidth});
    Drive::Script(session).Play("island 3");
    Frames(state, session, [&] { session.Step(); });
    session.Finish();
}

} // namespace

BENCHMARK(Step)->Arg(UsualCrowd)->Arg(10 * UsualCrowd)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, bare, false)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, game, true)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(IslandFrame)->Name("Frame/island")->Iterations(300)->Unit(benchmark::kMillisecond);
