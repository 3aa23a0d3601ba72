#pragma once

// The history is the player's book of story scenes. Each is a row of `HistoryCondition`, and unlocks when one kind of
// progress on one target reaches its value. Whoever makes such progress calls `CheckHistory` right after.

#include "engine/base/Callback.h"

/// The `unlock_type` of a scene. The target of the two stage kinds is a city.
enum class HistoryUnLockType {
    LandMark = 101,
    CeoHouse = 102,
    Manager = 201,
    Lumpet = 301,
    IslandSector = 401,
    StageOpen = 501,
    StageClear = 502,
    Facility = 601,
    TowerFloor = 701,
    TowerStageEnter = 702,
    TowerStageClear = 703,
    EventOpen = 1011,
    EventClear = 1012,
};

namespace ProjectUtility {

/// Unlocks the target's next scene if the value has reached it, and has it shown after those that are waiting. `OnEnd`
/// runs exactly once: inside the call when nothing unlocks, or else when the scene is over, however it was closed. That
/// may be after a change of mode, so hand it `this` as `{this, [this] { … }}`.
void CheckHistory(HistoryUnLockType unLockType, int targetIdx, int targetValue, const Callback<>& OnEnd = {});

} // namespace ProjectUtility
