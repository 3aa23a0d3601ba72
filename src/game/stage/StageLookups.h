#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/tables/FacilityTables.h"

#include <string>

class InGameFacility;
class InGameFacilityBase;
class InGameStage;

/// The floors being played, or nothing.
Ref<InGameStage> RunningStage();
/// Nothing for a facility that the stage does not have, or has not loaded yet.
Ref<InGameFacilityBase> FacilityOnStage(int facilityIdx);

/// The floor that is to be built next.
namespace NextFloor {

/// Nothing once every floor is built.
Maybe<const Kestovan::FacilityStageData> Row();
/// Its facility, which waits on the stage unseen.
Ref<InGameFacility> Facility();

} // namespace NextFloor

/// Whether `FacilityIcon` knows that facility: it has a row, or it is the fair's coin machine.
bool HasFacilityIcon(int facilityIdx);
/// The small picture of a kind of facility, or none.
Sprite FacilityIcon(int facilityIdx);
/// What a kind of facility is called, the fair's coin machine included; empty for one that is unknown.
std::string FacilityName(int facilityIdx);
/// Moves the camera to that point of the stage and shows the focus arrow there.
void LeadPlayerTo(Vec2 worldPos);
