#include "game/userdata/records/HistoryData.h"

Shared<IReadOnlyData> HistoryData::Clone() const {
    return std::make_shared<HistoryData>(HistoryIdx, ReceviedReward);
}
