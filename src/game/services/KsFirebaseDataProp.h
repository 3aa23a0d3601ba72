#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"

#include <cstdint>
#include <optional>

/// Carries the save to and from the signed-in user's cloud document. Each operation calls back once with its outcome;
/// being signed out is a failure.
class KsFirebaseDataProp : public Mortal {
public:
    enum class Download { Done, NoCopy, Damaged, Failed };

    static constexpr const char* dbPath = "USERDATA/";

    /// Replaces the copy by the game as it stands.
    void UpLoadData(const Callback<bool>& callback = {});
    /// When the copy was made, in ticks: 0 or less when there is none, and nothing when the cloud could not be asked.
    void GetSaveDate(const Callback<std::optional<int64_t>>& callback);
    /// Leaves a sound copy as the restore file, for the next `UserDataSystem::Load`.
    void DownLoadData(const Callback<Download>& callback);
};
