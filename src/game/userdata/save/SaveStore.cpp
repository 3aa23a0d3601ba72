#include "game/userdata/save/SaveStore.h"

#include "engine/base/Log.h"
#include "engine/machine/FileSystem.h"
#include "game/userdata/save/SaveReader.h"

namespace {

std::string AsideName(const std::string& name, int number) {
    return fmt::format("{}.damaged-{}", name, number);
}

} // namespace

SaveStore::Loaded SaveStore::Load() {
    // A load may put the save aside, and the run before may have ended before it had synced the folder.
    saveIsOnDisk = false;
    loaded = false;
    Loaded outcome;
    std::vector<std::string> damaged;
    const auto stopAt = [&outcome](const std::string& name) {
        outcome.save = nullptr;
        outcome.unreadable = name;
        return std::move(outcome);
    };
    const auto found = [&] {
        for (const std::string& name : damaged) {
            const bool setAside = SetAside(name);
            if (name == SaveName)
                saveAwaitsSetAside = !setAside;
        }
        loaded = true;
        return std::move(outcome);
    };

    if (files.Exists(RestoreName) && !restoreIsSpent) {
        Candidate restore = LoadFile(RestoreName);
        if (restore.unreadable)
            return stopAt(RestoreName);
        if (restore.save) {
            outcome.save = std::move(restore.save);
            outcome.restored = true;
            restoreIsSpent = true;
            return found();
        }
        outcome.restoreWasDamaged = true;
        damaged.emplace_back(RestoreName);
    }

    if (files.Exists(SaveName)) {
        Candidate save = LoadFile(SaveName);
        if (save.unreadable)
            return stopAt(SaveName);
        if (save.save) {
            outcome.save = std::move(save.save);
            return found();
        }
        outcome.saveWasDamaged = true;
        damaged.emplace_back(SaveName);
    } else if (files.Exists(KeptName)) {
        // Whatever took the save away, a new game written over it would take the kept copy at the next start.
        outcome.saveWasMissing = true;
    } else {
        return found();
    }

    if (files.Exists(KeptName)) {
        Candidate kept = LoadFile(KeptName);
        if (kept.unreadable)
            return stopAt(KeptName);
        if (!kept.save) {
            damaged.emplace_back(KeptName);
            outcome.saveWasMissing = false;
            outcome.saveWasDamaged = true;
        }
        outcome.save = std::move(kept.save);
    }
    return found();
}

bool SaveStore::Write(std::string_view bytes) {
    if (!loaded || (saveAwaitsSetAside && !SetAside(SaveName)))
        return false;
    saveAwaitsSetAside = false;
    // Once the save's name is on the disk, replacing the file needs no sync of the folder to leave the old game or
    // the new (see `ReplaceExisting`): that sync would only make sure that a power cut right after the write brings
    // back the new one. The folder is synced where a name may come or go: at the first write after a load, which is
    // the first of a new game or the one after the save was put aside, and before a spent restore file is removed,
    // since that removal must not reach the disk before the rename of the save that replaces it.
    const bool replaced =
        saveIsOnDisk && !restoreIsSpent ? files.ReplaceExisting(SaveName, bytes) : files.Replace(SaveName, bytes);
    // In this order: until the save is safe, the restore file is the only copy of a restored game.
    saveIsOnDisk = replaced && RemoveSpentRestore();
    return saveIsOnDisk;
}

SaveStore::Restore SaveStore::WriteRestore(const std::string& bytes) {
    std::string damage;
    if (!Decode(bytes, damage)) {
        Log::Warning("the downloaded save is refused: {}", damage);
        return Restore::Refused;
    }
    const bool inPlace = files.ReplaceExisting(RestoreName, bytes);
    if (inPlace && files.SyncFolder(RestoreName)) {
        restoreIsSpent = false;
        return Restore::Placed;
    }

    Log::Warning("{} cannot be written", RestoreName);
    // The file may be in place all the same, and must not take over after the player was told of a failure.
    restoreIsSpent = true;
    if (RemoveSpentRestore() || !inPlace || !files.Exists(RestoreName))
        return Restore::Failed;
    // It stays where the next load takes it, so that is what the player must be told.
    Log::Warning("{} cannot be taken away, and will be loaded", RestoreName);
    restoreIsSpent = false;
    return Restore::Placed;
}

std::unique_ptr<DecodedSave> SaveStore::Decode(const std::string& bytes, std::string& damage) const {
    std::unique_ptr<DecodedSave> save = DecodeSave(bytes, &damage);
    if (save && checkSave)
        if (std::optional<std::string> reason = checkSave(*save)) {
            damage = std::move(*reason);
            return nullptr;
        }
    return save;
}

SaveStore::Candidate SaveStore::LoadFile(const std::string& name) {
    const std::optional<std::string> bytes = files.Read(name);
    if (!bytes) {
        Log::Warning("{} cannot be read", name);
        return {.unreadable = true};
    }
    std::string damage;
    std::unique_ptr<DecodedSave> save = Decode(*bytes, damage);
    if (!save)
        Log::Warning("{} is damaged: {}", name, damage);
    else if (name != KeptName && !files.Replace(KeptName, *bytes))
        Log::Warning("{} cannot be written", KeptName);
    return {.save = std::move(save)};
}

bool SaveStore::SetAside(const std::string& name) {
    int number = 1;
    while (files.Exists(AsideName(name, number)))
        ++number;
    // Renaming works on a full disk and on a file that cannot be read, where copying would not.
    const std::string aside = AsideName(name, number);
    if (!files.Rename(name, aside)) {
        Log::Warning("{} cannot be put aside", name);
        return false;
    }
    Log::Warning("{} is kept as {}", name, aside);
    return true;
}

bool SaveStore::RemoveSpentRestore() {
    if (!restoreIsSpent)
        return true;
    if ((files.Exists(RestoreName) && !files.Remove(RestoreName)) || !files.SyncFolder(RestoreName))
        return false;
    restoreIsSpent = false;
    return true;
}
