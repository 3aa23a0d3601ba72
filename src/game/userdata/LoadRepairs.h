#pragma once

class IUserDataMode;
class PlayerProgress;
struct StageData;
struct TowerData;

/// Completes loaded records from the tables, which may have changed since the save was written.
namespace LoadRepairs {

/// Drops facilities that the stage no longer has, adds its new ones closed, and works out the floors.
void MatchFacilitiesToStage(StageData& stage);
/// A player who is past the house's tutorial has the house.
void AddMissingCeoHouse(PlayerProgress& progress);
void RefillTicketsUntilFirstClear(TowerData& tower);
/// An event's stage index is not stored: it comes from the schedule.
void InitEventStage(IUserDataMode& eventSet);

} // namespace LoadRepairs
