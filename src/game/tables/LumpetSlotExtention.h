#pragma once

#include "game/core/GameType.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"

namespace Kestovan::LumpetSlotExtention {

/// The slots before this one are the main game's.
constexpr int FirstEventSlot = 101;

/// The event's slots in an event, and the main game's anywhere else.
inline std::vector<const LumpetSlotData*> GetDataByGameType(GameType type) {
    return Tables::GetTable<LumpetSlot>()->Where(
        [=](const LumpetSlotData& slot) { return (slot.idx >= FirstEventSlot) == (type == GameType::Event); });
}

} // namespace Kestovan::LumpetSlotExtention
