#pragma once

#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/Record.h"

/// One facility of a stage: its level, its work slots and the managers seated on it.
class FacilityData : public IReadOnlyData {
public:
    static constexpr int NoManager = -1;

    FacilityData(int idx, bool opend, int slotCnt = 1, int lv = 1, int manager1 = NoManager, int manager2 = NoManager,
                 int manager3 = NoManager);

    void Create() final;
    Shared<IReadOnlyData> Clone() const override;
    /// Requests a deferred save, as do `IncreaseLevel`, `EquipManager` and `UnEquipManager`.
    virtual void Save();

    void SetIdx(int idx);
    void SetOpend(bool value);
    void SetSlotCount(int slotCnt);
    /// `lv` is the new level, not a step.
    void IncreaseLevel(int lv);

    /// Seats count from 0; any number but 0 and 1 means the third.
    int GetManagerIdx(int seat) const;
    Reactive<int>& ManagerProperty(int seat);
    void EquipManager(int seat, int manager);
    void UnEquipManager(int seat);

    int FacilityIndex;
    bool IsOpend;
    int SlotCount;
    int Level;
    int Manager1;
    int Manager2;
    int Manager3;

    Reactive<int> LevelProperty;
    Reactive<int> Manager1Property;
    Reactive<int> Manager2Property;
    Reactive<int> Manager3Property;
    Reactive<int> SlotCountProperty;
    /// The facility works on its own. Not stored: the automation checks work it out.
    Reactive<bool> AutoProperty;
    Reactive<bool> OpenProperty;
};
