#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

#include <array>

/// The manager exchange.
class ExchangeData : public IReadOnlyData {
public:
    /// A new record: nothing is copied.
    Shared<IReadOnlyData> Clone() const override;

    void AllocFacilities(const std::array<int, 3>& idxs) { SelectFacilities = idxs; }

    /// The facilities on offer, -1 for an empty place.
    std::array<int, 3> SelectFacilities{-1, -1, -1};
    /// The last draw; unset until the first.
    DateTime RefreshTime;
};

class EventExchangeData : public ExchangeData {
public:
    Shared<IReadOnlyData> Clone() const override;
};
