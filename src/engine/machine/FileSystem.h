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

    /// Writes so that a crash at any moment leaves the old file or the new one, whole.
    [[nodiscard]] bool Replace(const std::string& name, std::string_view bytes) {
        const std::string temporary = name + ".tmp";
        return Write(temporary, bytes) && Sync(temporary) && Rename(temporary, name) && SyncFolder(name);
    }
};
