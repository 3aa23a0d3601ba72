#pragma once

#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

/// An open file, which child processes do not inherit. It tests false when it could not be opened.
class FileDescriptor {
public:
    FileDescriptor() = default;
    FileDescriptor(const std::filesystem::path& path, int flags)
        : number(open(path.c_str(), flags | O_CLOEXEC, Mode)) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~FileDescriptor() { Close(); }

    explicit operator bool() const { return number >= 0; }
    int Number() const { return number; }
    /// Some file systems report a failed write only here.
    bool Close() { return number >= 0 && close(std::exchange(number, -1)) == 0; }

private:
    static constexpr mode_t Mode = 0644;

    int number = -1;
};
