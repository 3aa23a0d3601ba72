#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/Record.h"

/// The stage being played: its facilities, and how far its floors have been built.
struct StageData : IClientData {
    /// `Config::RouletteIdx` gives the current set's roulette; any other unknown index gives nothing.
    Shared<FacilityData> GetFacility(int facilityIdx) const;
    bool IsMaxFloor() const { return NextOpenFloor >= MaxOpenFloor; }

    /// Sets the stage and works out the floor numbers from its rows and the facilities present.
    void Init(int stageIdx);
    /// Builds the next work floor. The caller pays and saves.
    void OpenFacility();
    /// Slots are opened on the facility's own record, so there is nothing to do here.
    void OpenFacilitySlot(int /*facilityIdx*/) {}
    /// Both empty `FacilityState`: the caller fills it and then calls `Init`.
    void UpgradeStageIdx() { SetStageIdx(StageIdx + 1); }
    void SetStageIdx(int stageIdx);

    /// By facility index. The roulette is not among them.
    OrderedMap<int, Shared<FacilityData>> FacilityState;
    /// Main stages count from 1, event stages from 10001.
    int StageIdx = 1;
    /// The first work floor that is not built yet.
    int NextOpenFloor = -1;
    /// One past the last work floor.
    int MaxOpenFloor = -1;
};
