#pragma once

#include "engine/machine/FileSystem.h"

#include <limits>
#include <map>
#include <memory>

/// A data folder in memory whose operations can be made to fail, and which can lose power.
class MemoryFileSystem : public FileSystem {
public:
    static constexpr int Forever = std::numeric_limits<int>::max();

    /// Lets `skipped` more operations through, then fails `count` of them. `Exists` is not an operation.
    void Fail(int skipped, int count = Forever) {
        untilFailure = skipped;
        failuresLeft = count;
    }
    void StopFailing() { failuresLeft = 0; }

    /// Drops the bytes that were not synced, and with `keepNames` false the changes to the folder too. A real disk
    /// may do either.
    void CutPower(bool keepNames = false) {
        if (!keepNames)
            files = syncedFiles;
        syncedFiles = files;
        for (const auto& [name, file] : files)
            file->bytes = file->syncedBytes;
    }

    /// Puts a file safely on the disk.
    void Put(const std::string& name, const std::string& bytes) {
        files[name] = syncedFiles[name] = std::make_shared<File>(File{bytes, bytes});
    }

    bool Exists(const std::string& name) const override { return files.contains(name); }

    std::optional<std::string> Read(const std::string& name) const override {
        if (!Succeeds() || !Exists(name))
            return std::nullopt;
        return files.at(name)->bytes;
    }

    bool Write(const std::string& name, std::string_view bytes) override {
        Open(name).bytes.clear();
        return Append(name, bytes);
    }

    /// A failure leaves half of the bytes behind, as a full disk does.
    bool Append(const std::string& name, std::string_view bytes) override {
        const bool succeeds = Succeeds();
        Open(name).bytes += succeeds ? bytes : bytes.substr(0, bytes.size() / 2);
        return succeeds;
    }

    bool Sync(const std::string& name) override {
        if (!Succeeds() || !Exists(name))
            return false;
        files[name]->syncedBytes = files[name]->bytes;
        return true;
    }

    bool Rename(const std::string& from, const std::string& to) override {
        if (!Succeeds() || !Exists(from))
            return false;
        const auto file = files.extract(from).mapped();
        files[to] = file;
        ++renames[to];
        return true;
    }

    bool Remove(const std::string& name) override { return Succeeds() && files.erase(name) > 0; }

    bool SyncFolder(const std::string&) override {
        if (!Succeeds())
            return false;
        syncedFiles = files;
        return true;
    }

    /// How often a file was renamed to each name, which is how often that one was replaced.
    std::map<std::string, int> renames;
    /// Operations that `Fail` has made to fail.
    mutable int failures = 0;

private:
    struct File {
        std::string bytes;
        std::string syncedBytes;
    };
    using Folder = std::map<std::string, std::shared_ptr<File>>;

    File& Open(const std::string& name) { return *files.try_emplace(name, std::make_shared<File>()).first->second; }

    bool Succeeds() const {
        if (failuresLeft == 0 || untilFailure-- > 0)
            return true;
        --failuresLeft;
        ++failures;
        return false;
    }

    Folder files;
    Folder syncedFiles;
    mutable int untilFailure = 0;
    mutable int failuresLeft = 0;
};
