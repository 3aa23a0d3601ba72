#pragma once

#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/Record.h"

/// One owned Lumpet.
class LumpetData : public IReadOnlyData {
public:
    LumpetData(int idx, int cnt, int lv);

    void Create() override;
    Shared<IReadOnlyData> Clone() const override;

    /// Adds spare cards, or takes them with a negative count. The caller saves.
    void EarnLumpetCard(int cnt);
    /// One level up unless at the top, counted for the achievements. The caller pays and saves.
    void LumpetLevelUp();

    int LumpetIdx;
    /// Spare cards, beyond the Lumpet itself.
    int LumpetCount;
    int LumpetLv;

    Reactive<int> LumpetLvProperty;
    Reactive<int> LumpetCntProperty;
};
