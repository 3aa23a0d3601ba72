#pragma once

#include "game/ui/badges/GameNotificationSystem.h"

/// What the player's progress says about each red dot.
namespace BadgeRules {

/// For a category with one dot. Nothing when it has no rule, or none in the current game type.
std::optional<bool> Evaluate(NotificationCategory category);
/// For a manager seat, counted from 1.
bool SeatNeedsAttention(const FacilityData& facility, int facilityIdx, int managerSlotIdx);
bool IsFreePackReady();
bool HasUnseenPackage();

} // namespace BadgeRules
