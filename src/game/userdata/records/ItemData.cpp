/*
 * Ties an item's count to its mirror, so that a change updates the field and then requests a save.
 */
#include "game/userdata/records/ItemData.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

ItemData::ItemData(int id, int count) : ItemID(id), Count(count) {
    ItemData::Create();
}

void ItemData::Create() {
    bindings.Renew();
    Bind(CountProperty, Count, RequestSave);
}

Shared<IReadOnlyData> ItemData::Clone() const {
    return std::make_shared<ItemData>(ItemID, Count);
}

// Overridden so that the clone of an event stack stays an `EventItemData`.
Shared<IReadOnlyData> EventItemData::Clone() const {
    return std::make_shared<EventItemData>(ItemID, Count);
}
