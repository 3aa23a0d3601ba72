/*
 * Keeps the player's progress in step with the save file. Save and the timer in Update lead to
 * SaveFile, which encodes the whole progress and hands it to the store; without a store nothing is
 * written. Load makes the store, turns its findings into notices for the player, and passes a
 * decoded save to ConnectReadOnlyDatas, which adopts the records before it repairs them. The free
 * functions at the end reach the current records through the root and are valid only once a game
 * is loaded.
 */
#include "game/userdata/UserDataSystem.h"
#include "engine/base/Log.h"
#include "game/core/GameRoot.h"
#include "game/stage/InGameTycoon.h"

#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "game/island/IslandUtility.h"
#include "game/quests/AchievementSystem.h"
#include "game/shop/ShopUtility.h"
#include "game/userdata/LoadRepairs.h"
#include "game/userdata/records/UserDataMode.h"
#include "game/userdata/save/SaveStore.h"
#include "game/userdata/save/SaveWriter.h"

namespace {

/// Seconds without a request before a deferred save is written.
constexpr float saveWaitStandardTime = 0.3f;
constexpr float PeriodicSaveSeconds = 60;
// Replaces the 60 seconds after a failed write, so the progress is not left unsaved for a whole
// period.
constexpr float RetrySeconds = 5;

} // namespace

UserDataSystem::UserDataSystem() = default;
UserDataSystem::~UserDataSystem() = default;

// Returns early when the state is unchanged, so it cannot be used to point CurMode at a set that a
// load has just replaced.
void UserDataSystem::ChangeDataMode(::DataState state) {
    if (state == DataState)
        return;
    if (state == ::DataState::Main)
        CurMode = mainData;
    else if (state == ::DataState::Event)
        CurMode = eventData;
    DataState = state;
}

void UserDataSystem::Save(bool Immediately) {
    if (Immediately) {
        SaveFile();
        return;
    }
    // Each request starts the wait again, so a run of changes is written once, after it pauses.
    deltaTime = 0;
    saving = true;
}

void UserDataSystem::Update() {
    const float elapsed = Time::Delta();
    if (saving) {
        // Tested before this frame's time is added. With frames of 0.25 s the sum goes from 0 to
        // 0.25 to 0.5, and the third frame writes.
        if (deltaTime > saveWaitStandardTime) {
            saving = false;
            SaveFile();
            return;
        }
        deltaTime += elapsed;
    }
    lastSaveTime += elapsed;
    // Only marks a save as pending; the branch above writes it in a later frame.
    if (lastSaveTime >= (lastWriteFailed ? RetrySeconds : PeriodicSaveSeconds))
        saving = true;
}

void UserDataSystem::SaveFile() {
    // Pausing or quitting during start-up must not put an empty game in the save's place.
    if (!store)
        return;
    // Reset before the outcome is known, so a failed write also waits its full five seconds before
    // the next try.
    lastSaveTime = 0;
    const bool failed = !store->Write(GetSaveBytes());
    // Only the first failure in a row is reported; otherwise each retry would add another notice.
    if (failed && !lastWriteFailed) {
        Log::Warning("{} cannot be written", SaveStore::SaveName);
        notices.emplace_back("str_save_write_failed");
    }
    lastWriteFailed = failed;
}

std::string UserDataSystem::GetSaveBytes() {
    // Must run before the encoding, because it refreshes the walkers that the encoder reads.
    const MainWalkers walkers = RefreshWalkers() ? MainWalkers::LeaveOut : MainWalkers::Store;
    return EncodeSave(*this, walkers);
}

bool UserDataSystem::RefreshWalkers() {
    const auto stage = InGameTycoon::Current();
    // Called for its effect as well as its answer, so it stays ahead of the other conditions and
    // also runs during an event.
    const bool restored = stage && stage->GetLumpetSaveDatas();
    return restored && IsMainState() && mainData->InGameLumpetDatas.empty();
}

bool UserDataSystem::Load() {
    if (!store)
        store = std::make_unique<SaveStore>(Engine::Current().Files(), &LoadRepairs::FitRecords);
    const SaveStore::Loaded loaded = store->Load();
    if (loaded.unreadable) {
        // Nothing is written until a load succeeds.
        store.reset();
        return false;
    }
    if (loaded.restoreWasDamaged)
        notices.emplace_back("str_save_restore_damaged");
    if (loaded.saveWasDamaged)
        notices.emplace_back(loaded.save ? "str_save_recovered" : "str_save_lost");
    if (loaded.saveWasMissing)
        notices.emplace_back("str_save_missing");

    if (loaded.save)
        ConnectReadOnlyDatas(*loaded.save);
    else
        ChangeDataMode(::DataState::Main);
    // Written at once, since the request made while connecting the records would wait and could be
    // lost if the game closed first.
    if (loaded.restored)
        SaveFile();
    return true;
}

void UserDataSystem::ConnectReadOnlyDatas(const DecodedSave& save) {
    // They would count the difference between the two games as earnings.
    GameRoot::Instance().AchievementSystem->Discard();
    // Set directly: ChangeDataMode would return early if the main set was already in play and
    // leave CurMode on the old records.
    CurMode = save.progress.mainData;
    DataState = ::DataState::Main;
    GotoInGameCnt = 0;
    EventPassCnt = 0;
    // The repairs below work on the player's own sets, so they must follow this line.
    Adopt(save.progress);

    LoadRepairs::MatchFacilitiesToStage(*mainData->StageData);
    LoadRepairs::AddMissingCeoHouse(*this);
    if (save.hasTower)
        LoadRepairs::RefillTicketsUntilFirstClear(*towerData);
    LoadRepairs::InitEventStage(*eventData);
    ProjectUtility::CheckErrorMonument();
    ProjectUtility::CheckErrorShopPackage();
    Save(false);
}

std::string UserDataSystem::GetSaveFilePath() const {
    return SaveStore::SaveName;
}

std::string UserDataSystem::GetBackUpSaveFilePath() const {
    return SaveStore::RestoreName;
}

SaveStore::Restore UserDataSystem::WriteRestoreFile(const std::string& bytes) {
    return store ? store->WriteRestore(bytes) : SaveStore::Restore::Failed;
}

// Hands out one notice per call, oldest first, and forgets it; call again until nothing comes
// back.
std::optional<std::string> UserDataSystem::TakeNotice() {
    if (notices.empty())
        return std::nullopt;
    std::string notice = std::move(notices.front());
    notices.pop_front();
    return notice;
}

UserDataSystem& UserData() {
    return *GameRoot::Instance().UserData;
}

IUserDataMode& CurMode() {
    return *UserData().CurMode;
}

UserDataMain& MainData() {
    return *UserData().mainData;
}
