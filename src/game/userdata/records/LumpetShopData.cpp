/*
 * Fills the shop's reactive lists from plain vectors entry by entry, keeping their order; an empty
 * vector leaves its list empty.
 */
#include "game/userdata/records/LumpetShopData.h"
#include "engine/base/DateTime.h"

LumpetShopData::LumpetShopData(int shopLevel, DateTime start, const std::vector<int>& offers,
                               const std::vector<int>& purchased)
    : level(shopLevel), startTime(start) {
    for (const int offer : offers)
        slot.Add(offer);
    for (const int inventorySlot : purchased)
        purchaseSlot.Add(inventorySlot);
}
