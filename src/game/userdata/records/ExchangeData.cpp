/*
 * Gives each exchange record a clone of its own type with default contents: three empty places.
 */
#include "game/userdata/records/ExchangeData.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

Shared<IReadOnlyData> ExchangeData::Clone() const {
    return std::make_shared<ExchangeData>();
}

Shared<IReadOnlyData> EventExchangeData::Clone() const {
    return std::make_shared<EventExchangeData>();
}
