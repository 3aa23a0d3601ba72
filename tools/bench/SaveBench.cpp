// The cost of saving a late game, against writing, syncing and renaming as many bytes. The game also encodes the save;
// it syncs the folder only at the first write after a load, which is made before the benchmark starts.

#include "drive/Script.h"
#include "drive/Session.h"
#include "engine/machine/FileSystem.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/quests/AchievementSystem.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"

#include <benchmark/benchmark.h>

namespace {

using Kestovan::Tables;

/// The last stage at work, with every manager, Lumpet and achievement.
void ReachLateGame(Drive::Session& session) {
    Drive::Script(session).Play("island 11\n stage 12\n floors 6\n all-managers\n automate\n grant 1 1 1e40\n wait 60");
    const GameRoot& root = GameRoot::Instance();
    for (const auto& lumpet : Tables::GetTable<Kestovan::LumpetBasic>()->DataList())
        UserData().SetReward(Config::RewardType::Lumpet, lumpet.idx, 1);
    for (const auto& step : Tables::GetTable<Kestovan::Achievement>()->DataList())
        root.AchievementSystem->SetClear(step.idx, step.order);
}

void Save(benchmark::State& state, bool wholeGame) {
    Drive::Session session;
    ReachLateGame(session);
    UserDataSystem& player = UserData();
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
