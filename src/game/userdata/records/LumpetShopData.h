#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/ReactiveList.h"
#include "game/userdata/records/Record.h"

/// The Lumpet shop, and the inventory slots that were paid for.
struct LumpetShopData : IClientData {
    LumpetShopData() = default;
    LumpetShopData(int shopLevel, DateTime start, const std::vector<int>& offers, const std::vector<int>& purchased);

    int level = 1;
    /// The last refresh of the offers.
    DateTime startTime;
    /// The three Lumpets on offer, -1 once hired. Empty until the first draw.
    ReactiveList<int> slot;
    /// The inventory slots bought, in order of purchase.
    ReactiveList<int> purchaseSlot;
};
