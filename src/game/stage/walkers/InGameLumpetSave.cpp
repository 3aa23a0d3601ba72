// A snapshot holds no place in a queue or a slot, so whoever had one comes back to the wait line with its money.

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "game/stage/InGamePath.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/records/InGameLumpetData.h"

InGameLumpetData InGameLumpet::Save() const {
    return {
        .state = static_cast<int>(state),
        .lumpetIdx = pickLumpetIdx,
        // One who is leaving is past every floor, those built since it turned to the exit included.
        .facilityOrder = EndMode ? Count(ingameStage->facilities) : FacilityOrder,
        .targetMainIdx = targetMainIdx,
        .deltaTime = deltaTime,
        .value = Value,
    };
}

void InGameLumpet::Load(const InGameLumpetData& snapshot) {
    // A kind that has left the table has no figure, and would stand on the stage for good. Another carries its money.
    const auto kind = Kestovan::Tables::GetTable<Kestovan::LumpetBasic>()->GetData(snapshot.lumpetIdx);
    if (!kind)
        Log::Warning("a walker of kind {} comes back as a basic Lumpet, since the table has no such kind",
                     snapshot.lumpetIdx);
    BeginLife(InGameTycoon::Current()->curInGameStage, kind ? snapshot.lumpetIdx : DefineValue("basic_lumpet_idx"));
    Value = snapshot.value;
    FacilityOrder = snapshot.facilityOrder;
    targetMainIdx = snapshot.targetMainIdx;
    deltaTime = snapshot.deltaTime;
    SetState(static_cast<State>(snapshot.state));

    targetFacility = OpenFacilityAt(FacilityOrder);
    if (targetMainIdx == 0 && !targetFacility) {
        EndShift();
        return;
    }

    Embody([this] { main_path = ingameStage->MainPath; });
    if (targetFacility)
        RestoreOnFloor();
    else if (FacilityOrder != 0)
        TakeExit();
    else
        RestoreAtStart();
}

void InGameLumpet::RestoreOnFloor() {
    const InGamePath& path = *ingameStage->MainPath;
    if (state == State::Run || state == State::EndRun) {
        if (deltaTime > path.GetTimebyIdx(targetFacility->PathEndIdx))
            deltaTime = path.GetTimebyIdx(FirstSlotPoint());
        // It may have been on its way to a further slot, which is no longer kept for it.
        if (state == State::Run)
            targetMainIdx = std::min(targetMainIdx, FirstSlotPoint());
        return;
    }

    BoundWaitLine(FirstSlotPoint());
    deltaTime = path.GetTimebyIdx(Dice().Exclusive(targetMainIdxByWaitStart, targetMainIdxByWaitEnd));
    StartPacing();
    targetFacility->CheckWaiting(this);
}

/// It stands at the end of the top floor until the first facility opens.
void InGameLumpet::RestoreAtStart() {
    targetMainIdx = StartPointIdx();
    deltaTime = ingameStage->MainPath->GetTimebyIdx(targetMainIdx);
    SetState(State::Run);
}
