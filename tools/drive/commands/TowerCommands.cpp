// The tower: a player who may climb it, and what its lobby shows.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/economy/TowerUtility.h"
#include "game/tower/lobby/PopupTowerStageSelect.h"
#include "game/tower/lobby/TowerLobby.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PlayerProgress.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace Drive {

namespace {

/// Opens the tower's sector and records the tower's first visit, so that a tap on the tower opens its lobby.
void OpenTower(Session& session) {
    GameRoot& root = GameRoot::Instance();
    // The sector's number comes from the define table, so this follows the game's data instead of
    // repeating a number here.
    MainData().IslandOpenedSector.insert(DefineValue("lumpet_tower_open_sector"));
    root.TutorialSystem->TutoClear(TutorialSystem::Tutorial_Tower_1);
    // The island is refreshed only when there is one; otherwise just the player's data changes.
    if (root.OutGameSystem->island)
        root.OutGameSystem->Island()->UpdateSector();
    UserData().Save(true);
    session.Step();
}

// Looks a stage up by idx and returns a reference to its row, not a copy. Callers use the row
// straight away, so a bad idx has to end in Fail here.
const Kestovan::TowerStageData& Stage(int stageIdx) {
    const auto row = Kestovan::Tables::GetTable<Kestovan::TowerStage>()->Find(
        [stageIdx](const Kestovan::TowerStageData& stage) { return stage.idx == stageIdx; });
    // Row 0 is refused even if the table has one. ClearFloors and tower-floor-cleared leave that
    // row out as well.
    if (!row || stageIdx == 0)
        Fail("there is no tower stage {}", stageIdx);
    return *row;
}

/// As a won battle records it: the stage's clear, with these of its conditions met in some win.
void ClearStage(Session& session, int stageIdx, const std::vector<int>& stars) {
    const Kestovan::TowerStageData& row = Stage(stageIdx);
    // Stars are positions counted from 1, while the record keeps the condition values themselves.
    // For a stage with the conditions 4, 7 and 9, the stars 1 and 3 become 4 and 9.
    std::vector<int> met;
    // Every star is checked before the record is touched, so a bad one leaves the stage's clear as
    // it was.
    for (const int star : stars) {
        if (star < 1 || star > Count(row.stage_clear_condition))
            Fail("stage {} has the stars 1 to {}", stageIdx, Count(row.stage_clear_condition));
        met.push_back(row.stage_clear_condition[star - 1]);
    }
    auto& clears = UserData().towerData->clearStage;
    // The records searched here are TowerData::TowerStageData, the player's clears, and not the
    // table rows of the same name in Kestovan.
    const auto found = std::ranges::find(clears, stageIdx, &TowerData::TowerStageData::idx);
    // A first win adds a record, even with no stars given. A later one only adds its conditions to
    // those already kept, so repeating the command never takes a star away.
    if (found == clears.end())
        clears.emplace_back(stageIdx, met);
    else
        found->conditions.insert(met.begin(), met.end());
    session.Step();
}

/// Every stage of the floors below, with all its stars.
void ClearFloors(Session& session, int floors) {
    // Row 0 must be skipped here because Stage() would fail on it and end the command partway. In
    // this table `stage` is the floor and `idx` the single stage, so FLOORS 2 takes the rows whose
    // `stage` is 2 or less.
    for (const auto& row : Kestovan::Tables::GetTable<Kestovan::TowerStage>()->DataList())
        if (row.idx != 0 && row.stage <= floors) {
            std::vector<int> stars(row.stage_clear_condition.size());
            // Numbers the stars from 1 to match what ClearStage expects: three conditions give 1,
            // 2, 3. ClearStage also steps the session, so a frame passes for each stage recorded.
            std::iota(stars.begin(), stars.end(), 1);
            ClearStage(session, row.idx, stars);
        }
}

} // namespace

DRIVE_COMMAND("open-tower", "opens the tower's sector and records its first visit as done", OpenTower);
DRIVE_COMMAND("clear-tower-stage STAGE [STARS...]",
              "records a win of the stage (its idx) that met the conditions of those stars (1 to 3)", ClearStage);
DRIVE_COMMAND("clear-tower-floors FLOORS", "records every stage of the floors up to that one won with all its stars",
              ClearFloors);
// Sets the count alone. The set-tickets command also restarts the time of the last ticket.
DRIVE_COMMAND("tower-tickets COUNT", "holds that many tickets", [](Session& session, int count) {
    UserData().towerData->ticketCount.Set(count);
    session.Step();
});
DRIVE_COMMAND("tower-conditions STAGE", "shows the stage's conditions in their popup",
              [](Session& session, int stageIdx) {
                  // The lookup comes before the popup is opened, so an unknown stage fails with no
                  // popup on screen.
                  const Kestovan::TowerStageData& row = Stage(stageIdx);
                  Screens().OpenUI<PopupTowerWinCondition>(
                      &GameRoot::Instance(), [&row](const Ref<PopupTowerWinCondition>& popup) { popup->Init(row); });
                  session.Step();
              });
DRIVE_VALUE("tower-tickets", "the tickets held", [] { return UserData().towerData->ticketCount.Get(); });
DRIVE_VALUE("tower-team SEAT", "the Lumpet in that seat (0 to 3) of the last team, -1 for none", [](int seat) {
    const auto& team = UserData().towerData->lastLumpetList;
    // A seat outside the list, negative or past its end, gives -1 instead of an invalid read, so a
    // player with no last team gets -1 for every seat.
    return seat >= 0 && seat < Count(team) ? team[seat] : -1;
});
DRIVE_VALUE("tower-floor-reward FLOOR", "the floor's reward has been claimed", [](int floor) {
    const auto& claimed = UserData().towerData->floorReward;
    return std::ranges::find(claimed, floor) != claimed.end();
});
// Asks TowerBattle() rather than Battle(), because having no battle is an ordinary answer here and
// not a failure. An Idle battle also counts as none, the same test that EnterBattle waits on.
DRIVE_VALUE("tower-battle-stage", "the idx of the stage whose battle stands, or 0 while none does", [] {
    const Ref<MiniGameTower> tower = TowerBattle();
    return tower && tower->State().Get() != MiniGameTower::TowerState::Idle ? tower->StageData().idx : 0;
});
DRIVE_VALUE("tower-floor-cleared FLOOR", "every stage of the floor has been won", [](int floor) {
    const auto& rows = Kestovan::Tables::GetTable<Kestovan::TowerStage>()->DataList();
    // Rows of other floors, and row 0, pass at once, so only this floor's stages can make the
    // result false. It follows that a floor with no rows reads as cleared.
    return std::ranges::all_of(rows, [floor](const Kestovan::TowerStageData& row) {
        return row.idx == 0 || row.stage != floor || TowerLobby::IsCleared(row.idx);
    });
});
DRIVE_VALUE("tower-floor-stars FLOOR", "the stars earned on its stages", [](int floor) {
    int stars = 0;
    for (const Kestovan::TowerStageData& row : Kestovan::Tables::GetTable<Kestovan::TowerStage>()->DataList())
        if (const auto entry = row.stage == floor ? TowerLobby::ClearEntry(row.idx) : nullptr)
            stars += Count(entry->conditions);
    return stars;
});
DRIVE_VALUE("tower-open", "the tower's sector is open and the player has Lumpets enough",
            [] { return ProjectUtility::CheckTowerEnable(); });

} // namespace Drive
