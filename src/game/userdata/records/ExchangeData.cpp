#include "game/userdata/records/ExchangeData.h"

Shared<IReadOnlyData> ExchangeData::Clone() const {
    return std::make_shared<ExchangeData>();
}

Shared<IReadOnlyData> EventExchangeData::Clone() const {
    return std::make_shared<EventExchangeData>();
}
