#pragma once

#include "engine/base/Lifetime.h"

// What the tower reports to the history and the achievements once it is built.
// On choosing a tower stage:
// TODO(tower): ProjectUtility::CheckHistory(HistoryUnLockType::TowerFloor, floor, 1, onEnd)
// When a battle starts:
// TODO(tower): ProjectUtility::CheckHistory(HistoryUnLockType::TowerStageEnter, stageIdx, 1, onEnd)
// In the popup at a battle's end:
// TODO(tower): ProjectUtility::CheckHistory(HistoryUnLockType::TowerStageClear, stageIdx, 2, onEnd)
// For each stage cleared the first time:
// TODO(tower): AchievementSystem->AddProgress(EAchievementType::TowerFirstClear, 1)
// For each battle entered with a ticket, and each instant clear:
// TODO(tower): AchievementSystem->AddProgress(EAchievementType::TowerChallenge, 1)

/// Loads the tower mode.
class MiniGameSystem : public Mortal {};
