// The cost of the event's stage with its wheel turning: the fair's stage with every stall at work, under the wheel's
// popup, which is spun again as soon as it stops and its prize taken.

#include "bench/Frames.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "game/events/roulette/PopupEventRoulette.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/RouletteData.h"
#include "game/userdata/records/UserDataMode.h"

#include <benchmark/benchmark.h>

namespace {

/// A player past six cities, on the fair's stage, its stalls working by themselves, with the wheel open.
constexpr const char* Setup = R"(island 6
tap eventBtn
tap PopupEventEnter/enterBtn
until stage-playable within 20
automate
roulette
until PopupEventRoulette/runRouletteBtn within 5
)";

/// Coins for any number of spins, however their price climbs.
const BigInt PlentyOfCoins = BigInt(1'000'000'000'000);

class TurningWheel {
public:
    explicit TurningWheel(int width = Drive::SessionOptions{}.width) : session({.width = width}) {
        Drive::Script(session).Play(Setup);
        wheel = Screens().GetUI<PopupEventRoulette>();
    }

    void Step() {
        using State = PopupEventRoulette::State;
        if (!wheel->IsTurning() && !wheel->IsAppearing()) {
            switch (wheel->CurState()) {
            case State::Reward:
            case State::GoldReward: wheel->OnClickGetReward(); break;
            case State::Gold:
                wheel->OnClickGoldRun();
                ++spins;
                break;
            case State::Normal:
                CurMode().EventData->RouletteData->RouletteCoin.Set(PlentyOfCoins);
                wheel->OnClickRun();
                ++spins;
                break;
            case State::None: break;
            }
        }
        turningFrames += wheel->IsTurning() ? 1 : 0;
        session.Step();
    }

    /// The wheel was up and turning for most of the frames; otherwise the busy moment was not measured.
    bool WasTurning(int frames) const { return wheel->IsShown() && spins > 0 && turningFrames * 2 > frames; }

    Drive::Session session;

private:
    Ref<PopupEventRoulette> wheel;
    int spins = 0;
    int turningFrames = 0;
};

/// A whole frame of the stage under the turning wheel, or only its quads handed over again.
void Frame(benchmark::State& state, bool playing) {
    TurningWheel wheel(Bench::FrameWidth);
    Bench::Frames(state, wheel.session, [&] { wheel.Step(); }, playing);
    if (playing && !wheel.WasTurning(Bench::WatchedSteps + static_cast<int>(state.iterations())))
        state.SkipWithError("the wheel was not turning while it was measured");
    wheel.session.Finish();
}

} // namespace

BENCHMARK_CAPTURE(Frame, event_bare, false)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, event, true)->Iterations(300)->Unit(benchmark::kMillisecond);
