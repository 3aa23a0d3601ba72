/*
 * Gives access by name to the files below one root folder, which the constructor creates, checks
 * and locks. Each operation first passes its names through Resolve and fails when one is refused.
 * Write and Append share Put, which does not sync: bytes that must survive a power cut need Sync,
 * and a new or changed name needs SyncFolder.
 */
#include "platform/DataFolder.h"

#include "engine/base/Log.h"
#include "platform/FileDescriptor.h"
#include "platform/StartFailure.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/file.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* LockName = ".lock";

bool MakeFolderOf(const fs::path& file) {
    std::error_code error;
    // The return value is false for a folder that already exists, so only the error tells of a
    // failure.
    fs::create_directories(file.parent_path(), error);
    return !error;
}

bool SyncPath(const fs::path& path) {
    // Reading rights are enough for fsync, and a folder can be opened only this way, so this
    // serves both.
    const FileDescriptor file(path, O_RDONLY);
    return file && fsync(file.Number()) == 0;
}

StartFailure Unwritable(const fs::path& folder, std::string_view reason) {
    return StartFailure(fmt::format("The data folder {} cannot be written ({}), so progress could not be saved.",
                                    folder.string(), reason));
}

} // namespace

DataFolder::DataFolder(fs::path path) : root(std::move(path)) {
    std::error_code error;
    fs::create_directories(root, error);
    if (error)
        throw Unwritable(root, error.message());
    // A lock file left by an earlier run opens even in a folder that has become read-only.
    if (access(root.c_str(), W_OK | X_OK) != 0)
        throw Unwritable(root, std::strerror(errno));

    // Kept open as a member, because the lock lasts as long as the descriptor. The system drops it
    // even after a crash, so a leftover file blocks nobody.
    lock = FileDescriptor(root / LockName, O_RDWR | O_CREAT);
    if (!lock)
        throw Unwritable(root, std::strerror(errno));
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) == 0)
        return;
    if (errno == EWOULDBLOCK)
        throw StartFailure(fmt::format("Another copy of the game is already running on {}.", root.string()));
    Log::Warning("{} cannot be locked against a second copy of the game: {}", root.string(), std::strerror(errno));
}

std::optional<fs::path> DataFolder::Resolve(const std::string& name) const {
    const fs::path relative(name);
    // Compares whole parts: "a/../b" is refused, "a..b" is not.
    const bool climbs = std::ranges::any_of(relative, [](const fs::path& part) { return part == ".."; });
    if (name.empty() || relative.is_absolute() || climbs || name.find('\0') != std::string::npos) {
        Log::Warning("\"{}\" is not a name within the data folder", name);
        return std::nullopt;
    }
    return root / relative;
}

bool DataFolder::Exists(const std::string& name) const {
    const auto path = Resolve(name);
    // A file that cannot be looked at is not a missing one: the caller would write over it.
    return path && (access(path->c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR));
}

std::optional<std::string> DataFolder::Read(const std::string& name) const {
    const auto path = Resolve(name);
    if (!path)
        return std::nullopt;
    const FileDescriptor file(*path, O_RDONLY);
    if (!file)
        return std::nullopt;

    std::string bytes;
    char block[16384];
    // A count of 0 is the end of the file. An interrupted read is repeated, and another error
    // discards what was read, so a part is never returned as the whole.
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count > 0)
            bytes.append(block, count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

bool DataFolder::Write(const std::string& name, std::string_view bytes) {
    return Put(name, bytes, O_TRUNC);
}

bool DataFolder::Append(const std::string& name, std::string_view bytes) {
    return Put(name, bytes, O_APPEND);
}

bool DataFolder::Put(const std::string& name, std::string_view bytes, int mode) {
    const auto path = Resolve(name);
    if (!path || !MakeFolderOf(*path))
        return false;
    FileDescriptor file(*path, O_WRONLY | O_CREAT | mode);
    while (file && !bytes.empty()) {
        // May take only some of the bytes: if 4 of 10 are written, the next round offers the other
        // 6.
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            return false;
    }
    // Closing can still report a failed write, so its result decides.
    return file.Close();
}

bool DataFolder::Sync(const std::string& name) {
    const auto path = Resolve(name);
    return path && SyncPath(*path);
}

bool DataFolder::Rename(const std::string& from, const std::string& to) {
    const auto source = Resolve(from);
    const auto target = Resolve(to);
    // An existing target is replaced in one step.
    return source && target && MakeFolderOf(*target) && rename(source->c_str(), target->c_str()) == 0;
}

bool DataFolder::Remove(const std::string& name) {
    const auto path = Resolve(name);
    // A file that is already absent counts as removed.
    return path && (unlink(path->c_str()) == 0 || errno == ENOENT);
}

bool DataFolder::SyncFolder(const std::string& name) {
    const auto path = Resolve(name);
    return path && SyncPath(path->parent_path());
}
