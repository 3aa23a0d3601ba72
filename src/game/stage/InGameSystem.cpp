/*
 * Carries the player's records from one stage to another and starts the scene that shows them. A
 * move within a record set unloads the running mode first, then sets the stage index, rebuilds
 * quests and facilities, points the watching systems at the new records, empties the purse and
 * saves. The helpers reach the records through `CurMode()`, so the set they change is the one
 * chosen before they are called. Entering the other set saves and unloads before it switches, and
 * builds an event stage only when its record belongs to another event.
 */
#include "game/stage/InGameSystem.h"

#include "engine/Engine.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/machine/Preferences.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Loading.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SceneSystem.h"
#include "game/core/TimeSystem.h"
#include "game/events/EventSystem.h"
#include "game/island/OutGameSystem.h"
#include "game/quests/QuestSystem.h"
#include "game/services/FlyADSystem.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/ShopSystem.h"
#include "game/skills/BuffSystem.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/stage/InGameMode.h"
#include "game/stage/NavigatorSystem.h"
#include "game/stage/StageValues.h"
#include "game/tables/EventTables.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/InGameLumpetData.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/RouletteData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/UserDataMode.h"

namespace {

using Kestovan::Tables;
using Kestovan::FacilityUpgradeExtention::CalculateUpgradeTable;

constexpr int FirstWorkFloor = 1;
constexpr int ExitFloor = 99;

StageData& CurrentStage() {
    return *CurMode().StageData;
}

void AddFreshFacilities(int stageIdx) {
    for (const auto* row :
         Tables::GetTable<Kestovan::FacilityStage>()->Where(&Kestovan::FacilityStageData::stage, stageIdx)) {
        // Floors 0, 1 and 99 start out built, while floor 2 starts unbuilt.
        const bool isBuilt = row->facility_floor <= FirstWorkFloor || row->facility_floor == ExitFloor;
        CurrentStage().FacilityState[row->facility_idx] = std::make_shared<FacilityData>(row->facility_idx, isBuilt);
    }
}

/// Gives the current stage the quests and facilities that it starts with.
void SetUpStageRecords() {
    // Callers that change stage set the new index before this runs, since everything below is
    // built for the index in the records.
    const int stageIdx = CurrentStage().StageIdx;
    GameRoot::Instance().QuestSystem->ClearStage(stageIdx);
    AddFreshFacilities(stageIdx);
    CurrentStage().Init(stageIdx);
}

void OfferStagePackages() {
    GameRoot::Instance().ShopSystem->AssignPackage(CurrentStage().StageIdx, false);
}

void ScheduleFlyingAdvert() {
    GameRoot::Instance().FlyADSystem->AdFlyShowUpStage();
}

/// Points the systems that watch a stage's records at the current ones.
void WatchStageRecords() {
    // Has to follow the rebuilding of the records, because `AddFreshFacilities` puts new objects
    // in place of those watched until then.
    const GameRoot& root = GameRoot::Instance();
    root.BuffSystem->Create();
    root.QuestSystem->Create();
    root.GameNotification->Create();
}

/// Drops what pointed at the objects of the stage that has gone.
void ForgetStageObjects() {
    GameRoot::Instance().NavigatorSystem->Clear();
    GameRoot::Instance().TutorialSystem->ClearRegisiter();
}

void StartStageClock() {
    Engine::Current().Prefs().SetString(ProjectUtility::SAVE_STAGE_CLEAR_TIME_KEY,
                                        std::to_string(TimeSystem::GetCurTime().Ticks()));
}

void ReportStageClear() {
    Track("m_stage_clear", {{"stage", CurrentStage().StageIdx},
                            {"questcount", QuestSystem::ReceivedCount()},
                            {"time", ProjectUtility::GetDiffTimeByStageStartTime()}});
}

} // namespace

void InGameSystem::StartGame(GameType type, const Callback<>& completion) {
    // The curtain stays down until `InitPopups` hides it in the new scene.
    GameRoot::Instance().Loading->Show(true);
    GameRoot::Instance().SceneSystem->ChangeScene(type, completion);
}

void InGameSystem::ChangeMode(GameType type, const Callback<>& completion) {
    CalculateUpgradeTable(CurrentStage().StageIdx);
    // Lets the next `InitPopups` look at offline earnings and offers again.
    firstInit = false;
    StartGame(type, {this, completion});
}

void InGameSystem::ChangeInGameMode(GameType type) {
    GameRoot& root = GameRoot::Instance();
    // Asking for the mode that is already running does nothing, so it is neither saved nor
    // unloaded.
    if (type == GameType::None || type == root.CurGameType())
        return;
    // A record of an event that has ended is paid out first, and would be lost to a new stage; the player goes in
    // at the next tap.
    if (const int recorded = UserData().CurEventData->EventData->EventIdx;
        type == GameType::Event && recorded != 0 && recorded != root.EventSystem->CurStartedEventIdx.Get()) {
        // With event 3 recorded and event 4 started, the entry ends here. A recorded 0 means that
        // no event is waiting to be paid out, and passes.
        root.EventSystem->CheckEndEvent();
        return;
    }

    // Time away is counted from the moment a stage is left, whichever stage comes next.
    if (root.CurGameType() == GameType::Main || root.CurGameType() == GameType::Event)
        CurMode().LastLoginTime = TimeSystem::GetCurTime();
    // Saved before the unload, because a running stage can give snapshots of its walkers only
    // until `UnLoad` has dropped them.
    UserData().Save(true);
    root.UnloadGameType();

    // From here on `CurMode()` is the set being entered, which `NewEventStage` and the calls after
    // it rely on.
    UserData().ChangeDataMode(type == GameType::Main ? DataState::Main : DataState::Event);
    // A record that already bears the started event's index is resumed as it stands.
    if (type == GameType::Event && CurMode().EventData->EventIdx != root.EventSystem->CurStartedEventIdx.Get())
        NewEventStage();
    root.Loading->InitEventSprite();
    root.ChangeGameType(type);

    root.OutGameSystem->lumpetInventoryManager.Init();
    WatchStageRecords();
    ScheduleFlyingAdvert();
    ForgetStageObjects();
    root.ShopSystem->ChangeMode();
    UserData().Save();
}

void InGameSystem::NextGameStage(bool init) {
    IUserDataMode& records = CurMode();
    UserData().Save(true);
    UnloadStage();

    if (init) {
        records.LumpetData.Add(std::make_shared<LumpetData>(DefineValue("basic_lumpet_idx"), 0, 1));
    } else {
        // Reports the index found in the records, so it must come before the index moves on.
        ReportStageClear();
        CurrentStage().UpgradeStageIdx();
        CalculateUpgradeTable(CurrentStage().StageIdx);
        // These walkers belong to the stage being left; kept, they would be restored onto the next
        // one.
        records.InGameLumpetDatas.clear();
    }
    // Restarted after the report, which takes the time spent on the old stage.
    StartStageClock();
    SetUpStageRecords();

    ScheduleFlyingAdvert();
    OfferStagePackages();
    WatchStageRecords();
    ForgetStageObjects();
    EmptyPurse();
    UserData().Save();
    // The timed offers may be shown again on the new stage.
    isPackageShowed = false;
}

void InGameSystem::GoToGameStage(int stageIdx, bool init) {
    UnloadStage();
    // With `init` the argument `stageIdx` goes unused: the records are rebuilt for the index they
    // already hold.
    if (!init) {
        ReportStageClear();
        CurrentStage().SetStageIdx(stageIdx);
        CalculateUpgradeTable(stageIdx);
    }
    StartStageClock();
    SetUpStageRecords();

    OfferStagePackages();
    WatchStageRecords();
    ScheduleFlyingAdvert();
    ForgetStageObjects();
    EmptyPurse();
    UserData().Save(true);
    // The scene starts last, so that it loads from records that are complete and saved.
    if (!init)
        StartGame(GameRoot::Instance().CurGameType());
}

void InGameSystem::CheatGoToGameStage(int stageIdx) {
    ResetToStage(stageIdx);
    StartGame(GameRoot::Instance().CurGameType());
}

void InGameSystem::ResetToStage(int stageIdx) {
    UnloadStage();
    CurrentStage().SetStageIdx(stageIdx);
    CalculateUpgradeTable(stageIdx);
    SetUpStageRecords();

    OfferStagePackages();
    WatchStageRecords();
    ForgetStageObjects();
    EmptyPurse();
    UserData().Save(true);
}

void InGameSystem::NewEventStage() {
    IUserDataMode& records = CurMode();
    const int eventIdx = GameRoot::Instance().EventSystem->CurStartedEventIdx.Get();

    // Needs a started event with a row in the table, as the row is used without a test.
    const int stageIdx = Tables::GetTable<Kestovan::EventDate>()->GetData(eventIdx)->stage_idx;
    CurrentStage().SetStageIdx(stageIdx);
    GameRoot::Instance().QuestSystem->ClearStage(stageIdx);
    AddFreshFacilities(stageIdx);
    // The roulette's facility counts as built from the start.
    records.EventData->RouletteData =
        std::make_shared<RouletteData>(std::make_shared<FacilityData>(Config::RouletteIdx, true), 0, 0, 0);
    // Marks the set as this event's, so that the next entry resumes it instead of building it
    // again.
    records.EventData->SetEventIdx(eventIdx);
    CurrentStage().Init(stageIdx);

    GameRoot::Instance().ShopSystem->CreateData();
    OfferStagePackages();
    GameRoot::Instance().ShopSystem->AssignPackageByEvent();
    records.InGameLumpetDatas.clear();
    EmptyPurse(true);
    UserData().AddRecordCount(Config::RecordCountKeys::EventJoinCnt, 1);
    // A stage that has only just been built has earned nothing offline.
    records.LastLoginTime = TimeSystem::GetCurTime();
    // The count already includes this entry, as it was raised just before.
    Track("m_season_enter",
          {{"season", eventIdx}, {"count", UserData().GetRecordCount(Config::RecordCountKeys::EventJoinCnt)}});
    UserData().Save(true);
}

void InGameSystem::ClearEventStage() {
    // Goes to the event set directly, because `CurMode()` may be the main one.
    UserDataEvent& records = *UserData().CurEventData;
    // `ChangeInGameMode` takes 0 as a set with no event left to pay out.
    records.EventData->SetEventIdx(0);
    records.ShopData->packageDatas.clear();
    records.ManagerData.Clear();
    records.ItemData.Clear();
    records.LumpetData.Clear();
    records.InGameLumpetDatas.clear();
    GameRoot::Instance().ShopSystem->SetEventPass(false);
    UserData().Save(true);
}

void InGameSystem::UnloadStage() {
    // The local reference holds the mode while it unloads. With no mode running there is nothing
    // to do.
    if (const Ref<InGameMode> running = CurInGame)
        running->UnLoad();
    CurInGame = nullptr;
}

void InGameSystem::EmptyPurse(bool withMaterial) {
    IUserDataMode& records = CurMode();
    // Whoever is told of a balance change reads this flag through `IsEmptyingPurse`, so the calls
    // to `Set` must stay between raising and lowering it.
    emptyingPurse = true;
    if (withMaterial)
        records.Material.Set(0);
    records.Money.Set(0);
    records.StoreMoney.Set(0);
    emptyingPurse = false;
}
