// The operations of records that reach into the running game. They stand apart so that everything in records/
// links without one.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/managers/ManagerUtility.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/StageData.h"

using Kestovan::FacilityStageData;
using Kestovan::Tables;

// Lets the records ask for a save without knowing UserDataSystem. The save is deferred, so a burst
// of calls ends in one write.
void RequestSave() {
    UserData().Save(false);
}

// Stops silently at the table's max_level or when the manager has no row. It charges nothing
// itself, so the caller has to take the cost and should know that the call may change nothing.
void ManagerData::ManagerLevelUp() {
    const auto row = Tables::GetTable<Kestovan::ManagerBasic>()->GetData(ManagerIdx);
    if (!row || ManagerLvProperty.Get() >= row->max_level)
        return;
    ManagerLvProperty.Add(1);
    // Passes the total over the managers, not a step of one, so the level has to be raised first
    // to be part of it.
    GameRoot::Instance().AchievementSystem->SetProgress(EAchievementType::SumManagerLevel,
                                                        ProjectUtility::GetAllManagerLevel());
}

void LumpetData::LumpetLevelUp() {
    const auto row = Tables::GetTable<Kestovan::LumpetBasic>()->GetData(LumpetIdx);
    if (!row || LumpetLvProperty.Get() >= row->max_level)
        return;
    LumpetLvProperty.Add(1);
    // Levels gained while an event is being played do not count towards this achievement.
    if (const GameRoot& root = GameRoot::Instance(); root.CurGameType() != GameType::Event)
        root.AchievementSystem->SetProgress(EAchievementType::SumLumpetLevel, ProjectUtility::GetAllLumpetLevel());
}

void ShopData::Create() {
    binding.Renew();
    // Filled from the stored field before the listener is attached, so that copying the loaded
    // value does not itself ask for a save.
    Adcountproperty.Set(AdCount);
    Adcountproperty.OnChange(binding, [this](int) {
        // The plain field is brought up to date before the save is requested.
        AdCount = Adcountproperty.Get();
        RequestSave();
        Badges().UpdateNotification(NotificationCategory::HudLeftVIP);
    });
}

// The stage's own records come first. Only the roulette's index falls back to the event data of
// the set in play, whichever stage this is called on. The result is null for any other unknown
// index, and for the roulette while there is no roulette data, so callers must check it.
Shared<FacilityData> StageData::GetFacility(int facilityIdx) const {
    if (const auto facility = FacilityState.Find(facilityIdx))
        return *facility;
    if (facilityIdx != Config::RouletteIdx)
        return nullptr;
    const auto& roulette = CurMode().EventData->RouletteData;
    return roulette ? roulette->facilityData : nullptr;
}

// Leaves the floor numbers as they were; they fit the new stage only after its facilities are
// added and Init is called.
void StageData::SetStageIdx(int stageIdx) {
    StageIdx = stageIdx;
    FacilityState.Clear();
}

// Works out the floors from the table and the open flags; it neither adds nor removes facilities,
// so FacilityState must be complete beforehand.
void StageData::Init(int stageIdx) {
    StageIdx = stageIdx;
    const auto rows = Tables::GetTable<Kestovan::FacilityStage>()->Where(&FacilityStageData::stage, StageIdx);
    // Five rows give 4, as the start row is not counted. NextOpenFloor takes the same value first
    // and keeps it if the loop finds no closed facility.
    MaxOpenFloor = Count(rows) - 1;
    NextOpenFloor = MaxOpenFloor;
    // The first row is the start, which is never built.
    for (size_t i = 1; i < rows.size(); ++i) {
        // A row without a record is passed over, so a missing facility cannot become the next one
        // to open.
        const auto facility = FacilityState.ValueOr(rows[i]->facility_idx);
        if (facility && !facility->IsOpend) {
            NextOpenFloor = rows[i]->facility_floor;
            return;
        }
    }
}

void StageData::OpenFacility() {
    if (IsMaxFloor())
        return;
    const auto row = Tables::GetTable<Kestovan::FacilityStage>()->GetData(StageIdx, NextOpenFloor);
    const auto facility = row ? FacilityState.ValueOr(row->facility_idx) : nullptr;
    if (!facility)
        return;

    // Moved on only after the row and its record are found, so a failed lookup leaves the floor as
    // it was. The code below uses the row fetched earlier, which still names the facility being
    // opened.
    ++NextOpenFloor;
    if (const auto tycoon = InGameTycoon::Current(); tycoon && tycoon->curInGameStage)
        tycoon->curInGameStage->OpenFacility(row->facility_floor - 1);
    Badges().ChangeOnceNotification(NotificationCategory::FacilityAddOnce, true);
    Badges().ChangeOnceNotification(NotificationCategory::SlotAddOnce, true, row->facility_idx);
    Badges().UpdateNotification(NotificationCategory::FacilityAdd);
    facility->SetOpend(true);
}
