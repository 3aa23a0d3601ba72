#pragma once

// What the tower's lobby screens read alike: a floor is a `stage` value of the stage table, a stage one of its rows
// known by `idx`, a clear the tower record's entry for that idx, and a star one condition met in some won battle.

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "game/tables/TowerTables.h"
#include "game/userdata/records/TowerData.h"

#include <string>
#include <vector>

namespace TowerLobby {

/// The floor's rows in table order.
std::vector<const Kestovan::TowerStageData*> FloorRows(int floor);
/// The floor's row with the largest `stage_order`, rows without an idx included; nothing for an empty floor.
Maybe<const Kestovan::TowerStageData> TopRow(int floor);
/// The record of the stage's clears, or nothing before its first.
Maybe<const TowerData::TowerStageData> ClearEntry(int stageIdx);
bool IsCleared(int stageIdx);

struct Stars {
    int got = 0;
    int total = 0;
};
/// One star for each condition of each row, earned where the row's clear holds it.
Stars CountStars(const std::vector<const Kestovan::TowerStageData*>& rows);
/// What a fill bar shows of them; nothing earned of nothing reads full.
float StarShare(Stars stars);

/// A reward's icon and its amount, with rice and island coins turned from seconds of production into an amount.
void ShowTimedReward(Image& icon, Text& amount, int type, int idx, int value);

/// Over the battle's scene a lobby screen cannot simply go: the back key takes its back button's way instead.
bool InMiniGame();
/// Over the island the back key only puts a lobby screen away, and the island's music comes back with the island.
void PlayIslandMusic();

/// 1.5 reads "150%".
std::string WholePercent(float value);

} // namespace TowerLobby
