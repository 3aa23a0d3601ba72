#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The player's data folder. Names are relative to it and use "/"; missing folders are made on writing.
/// Each operation is a single step that may fail, so that a test can fail every one of them in turn.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const std::string& name) const = 0;
    /// Nothing when the file is missing or cannot be read.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    /// Creates or truncates. The bytes are safe from a power cut only after `Sync`.
    [[nodiscard]] virtual bool Write(const std::string& name, std::string_view bytes) = 0;
    [[nodiscard]] virtual bool Append(const std::string& name, std::string_view bytes) = 0;
    [[nodiscard]] virtual bool Sync(const std::string& name) = 0;
    /// Replaces `to` in one step. Renames and removals are safe from a power cut only after `SyncFolder`.
    [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
    [[nodiscard]] virtual bool Remove(const std::string& name) = 0;
    /// Syncs the folder that holds `name`.
    [[nodiscard]] virtual bool SyncFolder(const std::string& name) = 0;

    /// Writes so that a crash at any moment leaves the old file or the new one, whole, and so that once it has
    /// succeeded a power cut leaves the new one.
    [[nodiscard]] bool Replace(const std::string& name, std::string_view bytes) {
        return ReplaceExisting(name, bytes) && SyncFolder(name);
    }

    /// `Replace` without the folder's sync, for a file whose name is on the disk already: it was there when the
    /// folder was last synced, and has not been moved or removed since. A crash at any moment still leaves the old
    /// file or the new one, whole. The new bytes are synced before the rename. A file system that journals its
    /// folders, as those that hold players' data do, takes a rename over an existing name as one step, and reuses
    /// none of the old file's blocks before that step is on the disk. So until it is, the old name still leads to
    /// the old file, whole. All that the sync adds is that the new file is the one left by a power cut in the
    /// moments after the write, before the disk takes that step by itself, within seconds.
    ///
    /// Where a name comes or goes, the folder must be synced: until then a power cut may leave no file at all, and
    /// nothing promises that the folder's changes reach the disk in the order in which they were made.
    [[nodiscard]] bool ReplaceExisting(const std::string& name, std::string_view bytes) {
        const std::string temporary = name + ".tmp";
        return Write(temporary, bytes) && Sync(temporary) && Rename(temporary, name);
    }
};
