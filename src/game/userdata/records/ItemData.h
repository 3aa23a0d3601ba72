#pragma once

#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/Record.h"

/// A stack of one kind of item or card pack.
class ItemData : public IReadOnlyData {
public:
    /// Unbound: set the fields, then call `Create`.
    ItemData() = default;
    ItemData(int id, int count);

    void Create() override;
    Shared<IReadOnlyData> Clone() const override;

    int ItemID = 0;
    int Count = 0;
    /// A change requests a deferred save.
    Reactive<int> CountProperty;
};

class EventItemData : public ItemData {
public:
    using ItemData::ItemData;

    Shared<IReadOnlyData> Clone() const override;
};
