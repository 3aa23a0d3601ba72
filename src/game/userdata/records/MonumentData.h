#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "game/userdata/records/Record.h"

/// A monument that stands on the island.
struct MonumentData : IClientData {
    static constexpr int CeoHouseIdx = 9999;

    MonumentData(int monumentIdx, DateTime start, int monumentLevel, BigInt reward)
        : idx(monumentIdx), startTime(start), level(monumentLevel), curReward(std::move(reward)) {}
    /// Throws unless `reward` is decimal text.
    template <std::convertible_to<std::string_view> Text>
    MonumentData(int monumentIdx, DateTime start, int monumentLevel, const Text& reward)
        : MonumentData(monumentIdx, start, monumentLevel, BigInt::Parse(reward).value()) {}

    int idx;
    /// Start of the running production.
    DateTime startTime;
    int level;
    /// Produced and not yet collected.
    BigInt curReward;
};

/// Where the island's advert offer for a monument stands.
enum class MonumentAdState { None = -1, AdOff, AdOn, AdWait };
