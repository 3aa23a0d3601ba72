#pragma once

#include "engine/base/Ref.h"
#include "game/core/Config.h"

#include <optional>

// Hiring, levelling and dismissing. All of it works on the roster of the record set in play, at that mode's prices,
// and tells the player itself why it refuses.

class LumpetData;

namespace ProjectUtility {

/// An amount of one reward, as the Lumpets' tables give it.
struct LumpetPrice {
    int type = 0;
    int idx = 0;
    int value = 0;

    bool IsAffordable() const;
    void Pay() const;
};

/// What it costs to go on from that level; nothing without a row.
std::optional<LumpetPrice> GetLumpetLevelCost(int grade, int level);
LumpetPrice GetLumpetFireFee();
/// What a dismissal gives back of the levels paid for: 0 at the first level, in the same currency.
LumpetPrice GetLumpetRefund(int grade, int level);
bool IsPossibleLevelupLumpet(const Shared<LumpetData>& lumpet);

/// Each is true when it was done.
bool LumpetHireCheck(int lumpetId);
bool LumpetUpgradeCheck(int lumpetId);
bool LumpetFire(int lumpetId);

/// Reports gems that have just been spent on the Lumpets.
void TrackLumpetGems(int stage, std::string_view purchaseType, int gems);

} // namespace ProjectUtility
