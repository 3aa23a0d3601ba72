#pragma once

#include "engine/base/Lifetime.h"

// What the tower reports to the history and the achievements once it is built:
// TODO(tower): ProjectUtility::CheckHistory(HistoryUnLockType::TowerFloor, floor, 1, onEnd) when a tower stage is
// chosen
// TODO(tower): ProjectUtility::CheckHistory(HistoryUnLockType::TowerStageEnter, stageIdx, 1, onEnd) when a battle
// starts
// TODO(tower): ProjectUtility::CheckHistory(HistoryUnLockType::TowerStageClear, stageIdx, 2, onEnd) in the battle's end
// popup
// TODO(tower): AchievementSystem->AddProgress(EAchievementType::TowerFirstClear, 1) for a stage cleared the first time
// TODO(tower): AchievementSystem->AddProgress(EAchievementType::TowerChallenge, 1) for each battle entered with a
// ticket, and for each instant clear

/// Loads the tower mode.
class MiniGameSystem : public Mortal {};
