/*
 * Clones a scene record with both its index and its reward flag.
 */
#include "game/userdata/records/HistoryData.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

Shared<IReadOnlyData> HistoryData::Clone() const {
    return std::make_shared<HistoryData>(HistoryIdx, ReceviedReward);
}
