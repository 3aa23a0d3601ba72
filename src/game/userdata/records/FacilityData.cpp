/*
 * Keeps a facility's stored fields in step with their mirrors. Setters write the mirror, and the
 * binding made in `Create` copies the value into the field that `Clone` and `GetManagerIdx` read.
 * Level and manager changes also request a save; opening and slot changes do not.
 */
#include "game/userdata/records/FacilityData.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/Record.h"

FacilityData::FacilityData(int idx, bool opend, int slotCnt, int lv, int manager1, int manager2, int manager3)
    : FacilityIndex(idx),
      IsOpend(opend),
      SlotCount(slotCnt),
      Level(lv),
      Manager1(manager1),
      Manager2(manager2),
      Manager3(manager3) {
    // The fields must be set by now, since binding loads each mirror from its field.
    Create();
}

void FacilityData::Create() {
    // Ends the earlier bindings first; otherwise a second call would leave two callbacks on each
    // mirror.
    bindings.Renew();
    Bind(LevelProperty, Level);
    Bind(Manager1Property, Manager1);
    Bind(Manager2Property, Manager2);
    Bind(Manager3Property, Manager3);
    Bind(SlotCountProperty, SlotCount);
    Bind(OpenProperty, IsOpend);
}

Shared<IReadOnlyData> FacilityData::Clone() const {
    return std::make_shared<FacilityData>(FacilityIndex, IsOpend, SlotCount, Level, Manager1, Manager2, Manager3);
}

void FacilityData::Save() {
    RequestSave();
}

void FacilityData::SetIdx(int idx) {
    FacilityIndex = idx;
}

void FacilityData::SetOpend(bool value) {
    OpenProperty.Set(value);
}

void FacilityData::SetSlotCount(int slotCnt) {
    SlotCountProperty.Set(slotCnt);
}

void FacilityData::IncreaseLevel(int lv) {
    // The mirror goes first, so that `Level` already holds the new value when the save is
    // requested.
    LevelProperty.Set(lv);
    Save();
}

int FacilityData::GetManagerIdx(int seat) const {
    if (seat == 0)
        return Manager1;
    return seat == 1 ? Manager2 : Manager3;
}

Reactive<int>& FacilityData::ManagerProperty(int seat) {
    if (seat == 0)
        return Manager1Property;
    return seat == 1 ? Manager2Property : Manager3Property;
}

void FacilityData::EquipManager(int seat, int manager) {
    ManagerProperty(seat).Set(manager);
    Save();
}

void FacilityData::UnEquipManager(int seat) {
    EquipManager(seat, NoManager);
}
