#pragma once

#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

/// A story scene that has been unlocked.
class HistoryData final : public IReadOnlyData {
public:
    explicit HistoryData(int idx = 0, bool recevied = false) : HistoryIdx(idx), ReceviedReward(recevied) {}

    Shared<IReadOnlyData> Clone() const override;

    int HistoryIdx;
    bool ReceviedReward;
};
