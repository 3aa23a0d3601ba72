#pragma once

#include "engine/base/Ref.h"

#include <vector>

class MiniGameTower;

namespace Kestovan {
struct TowerStageData;
}

/// The battle being fought: the tower's mode while the game is in the tower, else empty.
Ref<MiniGameTower> TowerBattle();

/// Fights the stage with the team: at once in the tower's scene, else once the scene and its mode have loaded, in
/// place of the screens that stood before. A copy of the row is kept, for the load outlives whatever becomes of the
/// tables meanwhile.
void StartTowerBattle(const Kestovan::TowerStageData& row, const std::vector<int>& team);
