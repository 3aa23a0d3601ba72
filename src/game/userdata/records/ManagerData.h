#pragma once

#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/Record.h"

/// One owned manager.
class ManagerData : public IReadOnlyData {
public:
    ManagerData(int idx, int cnt, int lv);

    void Create() override;
    Shared<IReadOnlyData> Clone() const override;

    /// Adds spare cards, or takes them with a negative count. The caller saves.
    void EarnManagerCard(int cnt);
    /// One level up unless at the top, counted for the achievements. The caller pays and saves.
    void ManagerLevelUp();

    int ManagerIdx;
    /// Spare cards, beyond the manager itself.
    int ManagerCount;
    int ManagerLv;

    Reactive<int> ManagerLvProperty;
    Reactive<int> ManagerCntProperty;
};
