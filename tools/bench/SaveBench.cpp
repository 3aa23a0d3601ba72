// The cost of saving a late game, against the least that any safe write of as many bytes costs.

#include "drive/Script.h"
#include "drive/Session.h"
#include "game/core/GameRoot.h"
#include "game/userdata/UserDataSystem.h"

#include <benchmark/benchmark.h>

namespace {

void Save(benchmark::State& state, bool wholeGame) {
    Drive::Session session;
    Drive::Script(session).Play("island 11\n stage 12\n floors 6\n all-managers\n automate\n wait 60");
    UserDataSystem& player = *GameRoot::Instance().UserData;
    FileSystem& files = session.Machine().files;
    const std::string bytes = player.GetSaveBytes();

    for ([[maybe_unused]] const auto iteration : state) {
        if (wholeGame)
            player.Save(true);
        else if (!files.Write("bare.new", bytes) || !files.Sync("bare.new") || !files.Rename("bare.new", "bare"))
            state.SkipWithError("the file cannot be written");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    session.Finish();
}

} // namespace

BENCHMARK_CAPTURE(Save, bare, false)->Iterations(200)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Save, game, true)->Iterations(200)->UseRealTime()->Unit(benchmark::kMicrosecond);
