#pragma once

#include <map>
#include <string>
#include <string_view>

class FileSystem;

/// Small settings of this device that are kept apart from the saved game. Every change is written at once, so that a
/// crash leaves the old file or the new one.
class Preferences {
public:
    /// Without a file system the values last as long as this object.
    explicit Preferences(FileSystem* fileSystem);

    bool HasKey(std::string_view key) const { return values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The fallback also stands in for a value that is no number.
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    void Save();

    FileSystem* files;
    std::map<std::string, std::string, std::less<>> values;
    /// The last write failed, so even a change to nothing new tries again.
    bool unsaved = false;
};
