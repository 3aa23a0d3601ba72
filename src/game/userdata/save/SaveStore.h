#pragma once

// The save's files, handled so that a crash or a failure at any step leaves a whole game for the next start. Files
// are only ever replaced in one step, and one whose bytes are damaged is put aside and kept. One that cannot be read
// is left alone. Needs no running game.

#include "game/userdata/save/SaveReader.h"

#include <functional>

class FileSystem;

/// Keeps the save, the restore file and the copy of the last good save in the data folder.
class SaveStore {
public:
    static constexpr const char* SaveName = "Master.dat";
    /// A downloaded game that takes the save's place at the next load.
    static constexpr const char* RestoreName = "Master.dat.backup";
    /// What the last successful load read.
    static constexpr const char* KeptName = "Master.dat.good";

    struct Loaded {
        /// Nothing means a new game, unless `unreadable`.
        std::unique_ptr<DecodedSave> save;
        /// `save` comes from the restore file.
        bool restored = false;
        bool restoreWasDamaged = false;
        /// `save` is then the kept copy, if there is one.
        bool saveWasDamaged = false;
        /// The save has gone, and `save` is the kept copy.
        bool saveWasMissing = false;
        /// A file that is there could not be read. The load stopped at it, with every file as it was and no game: a
        /// write is refused until a later load succeeds.
        std::optional<std::string> unreadable;
    };

    /// Looks at a decoded save before it is taken, and may mend it. A reason that it gives makes the file damaged.
    using Check = std::function<std::optional<std::string>(DecodedSave&)>;

    /// What became of a downloaded game.
    enum class Restore {
        /// The next load takes it.
        Placed,
        /// It is not a sound save, and nothing was written.
        Refused,
        /// The next load will not see it, and the game is as it was.
        Failed,
    };

    explicit SaveStore(FileSystem& fileSystem, Check check = {}) : files(fileSystem), checkSave(std::move(check)) {}

    /// Puts damaged files aside only once it has found a game: one that stops at a file that cannot be read touches
    /// nothing, so that the next finds, and tells, the same.
    Loaded Load();
    /// True once these bytes are what the next start will load. After a power cut in the moments that follow, it
    /// may still load those of the write before, when that one succeeded since the last load. False without a
    /// load that found a game.
    [[nodiscard]] bool Write(std::string_view bytes);
    [[nodiscard]] Restore WriteRestore(const std::string& bytes);

private:
    /// What one file holds: a game, damage, or bytes that could not be had.
    struct Candidate {
        std::unique_ptr<DecodedSave> save;
        bool unreadable = false;
    };

    /// Nothing, with the reason in `damage`, for bytes that are not a sound save.
    std::unique_ptr<DecodedSave> Decode(const std::string& bytes, std::string& damage) const;
    /// Also makes a file that loads the kept copy.
    Candidate LoadFile(const std::string& name);
    /// Moves a file to a name of its own that nothing ever writes again.
    bool SetAside(const std::string& name);
    bool RemoveSpentRestore();

    FileSystem& files;
    Check checkSave;
    /// The last load found a game, new or saved.
    bool loaded = false;
    /// The save is damaged and still in its place, so it must not be replaced yet.
    bool saveAwaitsSetAside = false;
    /// A restore file that may be on disk must not be loaded again.
    bool restoreIsSpent = false;
    /// The save's name is on the disk: a write since the last load synced the folder, and every write since has
    /// succeeded.
    bool saveIsOnDisk = false;
};
