#pragma once

#include "engine/machine/FileSystem.h"
#include "platform/FileDescriptor.h"

#include <filesystem>

/// The player's data folder on disk, held against other copies of the game for as long as this exists.
/// An operation on a name that would leave the folder fails.
class DataFolder : public FileSystem {
public:
    /// Makes the folder if need be. Throws `StartFailure` when it cannot be written or is in use.
    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path& Path() const { return root; }

    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) const override;
    bool Write(const std::string& name, std::string_view bytes) override;
    bool Append(const std::string& name, std::string_view bytes) override;
    bool Sync(const std::string& name) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& name) override;
    bool SyncFolder(const std::string& name) override;

private:
    std::optional<std::filesystem::path> Resolve(const std::string& name) const;
    bool Put(const std::string& name, std::string_view bytes, int mode);

    std::filesystem::path root;
    FileDescriptor lock;
};
