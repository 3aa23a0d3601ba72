#pragma once

// The player's progress while the game runs. There are two record sets of one shape, for the main game and for an
// event stage, and `CurMode` is the one in play; what exists once (gems, tutorials, options, the tower) stands beside
// them, in `PlayerProgress`. Every grant and every cost goes through `SetReward`. A change is followed by
// `Save(false)`, which writes once the changes have paused. `Load` replaces both sets and every record in them, so
// reach them through here each time. docs/save-file.md describes the file.

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/userdata/records/PlayerProgress.h"
#include "game/userdata/records/UserDataMode.h"
#include "game/userdata/save/SaveReader.h"
#include "game/userdata/save/SaveStore.h"

#include <memory>
#include <optional>

namespace Kestovan {
struct LumpetPowerData;
}

/// Which record set is in play.
enum class DataState { None, Main, Event };

namespace ProjectUtility {

/// The key of a record counter. Only `FacilityAuto` reads `objs`, and needs two.
std::string GetRecordCountText(Config::RecordCountKeys key, const std::vector<int>& objs = {});

} // namespace ProjectUtility

/// Owns the player's progress, changes it by rewards and costs, and keeps it on disk.
class UserDataSystem : public Mortal, public PlayerProgress {
public:
    /// The `Localize` key of the title that goes with every notice.
    static constexpr const char* NoticeTitle = "str_save_notice_title";

    UserDataSystem();
    ~UserDataSystem();

    bool IsMainState() const { return DataState == ::DataState::Main; }
    /// `None` leaves `CurMode` as it is.
    void ChangeDataMode(::DataState state);
    void InitDataState() { DataState = ::DataState::None; }

    /// Grants a reward, or with a negative count takes a cost that the caller has checked. Works on `CurMode` unless
    /// a flag names a set. 32-bit balances stop at their limits.
    void SetReward(int rewardType, int rewardIdx, const BigInt& rewardCnt, bool directMain = false,
                   bool directEvent = false);

    /// Neither of the two that add requests a save.
    void AddRecordCount(Config::RecordCountKeys idx, int count, const std::vector<int>& objs = {});
    int GetRecordCount(Config::RecordCountKeys idx, const std::vector<int>& objs = {}) const;
    /// Delivers the counter's value, at once or as soon as it exists, and then every change.
    void RecordCountAddListener(const Owner& owner, Config::RecordCountKeys idx, const Callback<int>& callback,
                                const std::vector<int>& objs = {}) const;
    void AddCompletehistory(int idx);

    /// The power level being filled; the first one once the power is beyond them all.
    Maybe<const Kestovan::LumpetPowerData> GetCurrentLumpetPowerData() const;
    Maybe<const Kestovan::LumpetPowerData> GetNextLumpetPowerData() const;
    std::string GetLumpetPowerText() const;
    float GetLumpetPowerAmount() const;

    /// Count a stage entry and a pass claim; every few of them bring an interstitial advert.
    void AddInGameCnt();
    void AddEventPassCnt();
    int GetMonumentAdCount(int idx) const;
    /// Marks the feature tutorials as done for a player who is past their stages.
    void TutoDataCheck();

    /// Writes at once, or when no request has come for 0.3 s.
    void Save(bool Immediately = false);
    /// Runs the deferred and the periodic save; once a frame.
    void Update();
    /// Does nothing before the first `Load`. A failed write keeps the old file and is tried again.
    void SaveFile();
    /// Takes the restore file if there is a sound one, else the save, else the copy of the last save that loaded.
    /// False, with nothing changed and nothing written from then on, when a file that is there cannot be read: a
    /// moment later it may be.
    bool Load();
    /// A load has found a game, new or saved, and saves are written.
    bool IsLoaded() const { return store != nullptr; }
    /// Names within the data folder.
    std::string GetSaveFilePath() const;
    std::string GetBackUpSaveFilePath() const;

    /// The game as it stands, in the save file's format: what the cloud copy holds.
    std::string GetSaveBytes();
    /// Leaves a downloaded copy for the next `Load`. Refused by the same checks as a save that loads, and failed
    /// before the first `Load`.
    [[nodiscard]] SaveStore::Restore WriteRestoreFile(const std::string& bytes);
    /// The `Localize` key of the oldest thing that the player has not been told yet: a failed write, a damaged file.
    std::optional<std::string> TakeNotice();

    /// Replaces `db` by the records of `collector`; one that is not a `T` leaves an empty place.
    template <class T, class Range>
    static void SnycCollectionToDB(std::vector<Shared<T>>& db, const Range& collector) {
        db.clear();
        for (const auto& record : collector)
            db.push_back(std::dynamic_pointer_cast<T>(record));
    }
    /// The same with a clone of each.
    template <class T, class Range>
    static void SnycCollectionToClient(std::vector<Shared<T>>& db, const Range& collector) {
        db.clear();
        for (const auto& record : collector)
            db.push_back(std::dynamic_pointer_cast<T>(record->Clone()));
    }

    /// Nothing until the first `Load`.
    Shared<IUserDataMode> CurMode;
    /// The event set, whichever set is in play.
    const Shared<UserDataEvent>& CurEventData = eventData;
    ::DataState DataState = ::DataState::None;
    /// Stage entries and pass claims since their last interstitial advert. Not stored.
    int GotoInGameCnt = 0;
    int EventPassCnt = 0;

private:
    void ConnectReadOnlyDatas(const DecodedSave& save);
    /// Has the running stage refresh its set's walkers. True when the main stage runs and has none.
    bool RefreshWalkers();

    /// Made by the first `Load`, and dropped by one that cannot read.
    std::unique_ptr<SaveStore> store;
    std::deque<std::string> notices;
    /// A write is pending.
    bool saving = false;
    bool lastWriteFailed = false;
    /// Seconds since the last request and since the last write.
    float deltaTime = 0;
    float lastSaveTime = 0;
};

/// The root's progress, its record set in play (`UserData().CurMode`) and its main set (`UserData().mainData`). A
/// `Load` replaces the sets, so ask again rather than keep what these return.
UserDataSystem& UserData();
IUserDataMode& CurMode();
UserDataMain& MainData();
