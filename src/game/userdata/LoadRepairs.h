#pragma once

#include <optional>
#include <string>

class IUserDataMode;
class PlayerProgress;
struct DecodedSave;
struct StageData;
struct TowerData;

/// Completes loaded records from the tables, which may have changed since the save was written.
namespace LoadRepairs {

/// Holds a decoded save to the tables and to what its values can be: a balance or a count below zero becomes zero, and
/// a level outside its table the nearest one that it has, and a city that has gone one that is not won yet, each with
/// a warning. Answers why the save is damaged where nothing can stand in for what it says: a stage that the game does
/// not have.
std::optional<std::string> FitRecords(DecodedSave& save);

/// Drops facilities that the stage no longer has, adds its new ones closed, and works out the floors.
void MatchFacilitiesToStage(StageData& stage);
/// A player who is past the house's tutorial has the house.
void AddMissingCeoHouse(PlayerProgress& progress);
/// Until a tower stage is won, each load fills the tickets up to the full stock. It takes none away: tickets bought
/// beyond it are the player's.
void RefillTicketsUntilFirstClear(TowerData& tower);
/// An event's stage index is not stored: it comes from the schedule.
void InitEventStage(IUserDataMode& eventSet);

} // namespace LoadRepairs
