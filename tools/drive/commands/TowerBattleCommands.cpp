// The tower's battle: entering one without the lobby, and what a script reads of it.

#include "drive/commands/TowerBattleCommands.h"

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/UserDataMode.h"

#include <optional>
#include <string>
#include <vector>

namespace Drive {

// Starts a tower battle directly and exposes its state to scripts, with commands that change it
// and values that read it. EnterBattle checks the stage and team, starts the battle and waits
// until it has left Idle. From then on the other lines reach the same battle through Battle(),
// which turns a missing battle into a failure, so they use its result without a null check. The
// boss and time commands also step the session once after their change.
Ref<MiniGameTower> Battle() {
    const Ref<MiniGameTower> tower = TowerBattle();
    if (!tower)
        Fail("no tower battle is on");
    return tower;
}

namespace {

constexpr double LoadSeconds = 10;

/// The first four Lumpets that the player owns, in the order they came.
std::vector<int> FirstTeam() {
    // The loop visits the whole list but stops adding at four. With Lumpets 7, 2, 9, 4 and 11 in
    // that order the team is 7, 2, 9, 4.
    std::vector<int> team;
    for (const auto& lumpet : MainData().LumpetData)
        if (team.size() < 4)
            team.push_back(lumpet->LumpetIdx);
    if (team.size() < 4)
        Fail("a team needs four Lumpets, and the player has {}", team.size());
    return team;
}

/// Enters the battle of the stage `idx` with the Lumpets of `lumpets`, or the player's first four, as the team popup
/// does, and waits for the battle to stand. A ticket is spent as the battle begins.
void EnterBattle(Session& session, int idx, const std::vector<int>& lumpets) {
    // Stages are matched on the idx field of the row, not on the row's position in the table.
    const auto stage = Kestovan::Tables::GetTable<Kestovan::TowerStage>()->Find(
        [idx](const Kestovan::TowerStageData& row) { return row.idx == idx; });
    if (!stage)
        Fail("there is no tower stage {}", idx);
    // An empty list is allowed because it selects the default team below; a list of any other size
    // than four is refused before anything starts.
    if (!lumpets.empty() && lumpets.size() != 4)
        Fail("a team is four Lumpets, not {}", lumpets.size());
    for (const int lumpet : lumpets)
        if (!MainData().FindLumpet(lumpet))
            Fail("Lumpet {} is not the player's", lumpet);
    const std::vector<int> team = lumpets.empty() ? FirstTeam() : lumpets;
    StartTowerBattle(*stage, team);
    // All three tests are needed: a battle must exist, it must be for this stage rather than one
    // that was already on, and it must have left Idle.
    const auto standing = [idx] {
        const Ref<MiniGameTower> tower = TowerBattle();
        return tower && tower->StageData().idx == idx && tower->State().Get() != MiniGameTower::TowerState::Idle;
    };
    if (!session.WaitUntil(standing, LoadSeconds))
        Fail("the battle of tower stage {} did not begin", idx);
}

std::string StateName(MiniGameTower::TowerState state) {
    switch (state) {
    case MiniGameTower::TowerState::Idle: return "idle";
    case MiniGameTower::TowerState::Ready: return "ready";
    case MiniGameTower::TowerState::Playing: return "playing";
    case MiniGameTower::TowerState::Pause: return "pause";
    case MiniGameTower::TowerState::End: return "end";
    }
    // Reached only by a value outside the listed states, since the switch has no default.
    return "";
}

} // namespace

DRIVE_COMMAND("tower-battle IDX [LUMPETS...]",
              "enters the battle of that tower stage with those four Lumpets, or the first four, for a ticket",
              EnterBattle);
DRIVE_COMMAND("tower-boss-hp HP", "leaves the boss of the battle that many hit points",
              [](Session& session, const BigInt& hp) {
                  const Ref<MiniGameBoss> boss = Battle()->Boss();
                  // The argument is a wanted remainder, so the hit is the difference: with 1000
                  // hit points and HP 200, the boss is hit for 800.
                  boss->Hit(boss->Hp().Get() - hp);
                  session.Step();
              });
DRIVE_COMMAND("tower-time SECONDS", "leaves the battle that much time", [](Session& session, float seconds) {
    const Ref<MiniGameTower> tower = Battle();
    // AddGameTime takes a change, not a total. With 45 seconds left and SECONDS 10 it is given
    // -35; asking for 60 gives it +15.
    tower->AddGameTime(seconds - tower->GameTime().Get());
    session.Step();
});

// These four values go through Battle(), so reading one with no battle on is a failure rather than
// an empty answer.
DRIVE_VALUE("tower-state", "idle, ready, playing, pause or end", [] { return StateName(Battle()->State().Get()); });
DRIVE_VALUE("tower-time", "the battle's seconds left", [] { return Battle()->GameTime().Get(); });
DRIVE_VALUE("tower-boss-hp", "the boss's hit points", [] { return Battle()->Boss()->Hp().Get(); });
DRIVE_VALUE("tower-damage", "what a tap deals", [] { return Battle()->GetDamage(); });

} // namespace Drive
