#pragma once

// A facility seats up to three managers: its team. A manager on its own facility is "at home" there and works faster,
// and two or three at home add the facility's set bonus. Speeds are fractions, so 0.25 is a quarter faster. The
// placement popup edits a copy of the team and asks here what that copy would be worth; only `Seat` writes a record.

#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/tables/ManagerTables.h"

#include <array>
#include <optional>
#include <vector>

class FacilityData;
namespace Kestovan {
struct BuffData;
}

/// A manager's index for each seat, or `Placement::Nobody`.
using ManagerTeam = std::array<int, Config::Slot_MAX>;
using ManagerRows = std::vector<const Kestovan::ManagerBasicData*>;

namespace Placement {

constexpr int Nobody = -1;
constexpr ManagerTeam EmptyTeam{Nobody, Nobody, Nobody};

/// The facility's record in the set in play, the roulette's included; or nothing.
Shared<FacilityData> RecordOf(int facilityIdx);
ManagerTeam TeamOf(const FacilityData& record);
/// Makes the record hold that team, taking each newcomer off the seat that it had.
void Seat(const ManagerTeam& team, FacilityData& record);

/// The managers that may sit there and that the player owns, or lacks; in table order.
ManagerRows Fitting(int facilityIdx, bool owned);
/// Those at home first, then those who are free, then by speed.
void SortForList(ManagerRows& managers, int facilityIdx, bool fastestFirst);
/// The owned managers that no other facility has, the best first.
ManagerRows AutoEquipOrder(int facilityIdx);

int CountAtHome(const ManagerTeam& team, int facilityIdx);
/// The summed speeds of the managers themselves, with `levelledUp` counted at its next level.
float ManagersSpeed(const ManagerTeam& team, int facilityIdx, int levelledUp = Nobody);
/// The bonus that so many managers at home give, or nothing.
Maybe<const Kestovan::BuffData> SetBuff(int facilityIdx, int atHome);
/// The fraction that a buff adds; 0 for none.
float BonusOf(Maybe<const Kestovan::BuffData> buff);
/// The seconds of one production at that level and added speed; nothing when the stage has no such level.
std::optional<float> ProductTime(int facilityIdx, int level, float speed);
/// "2.5s".
std::string SecondsText(float seconds);

} // namespace Placement
