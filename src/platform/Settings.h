#pragma once

#include <filesystem>
#include <map>
#include <string>

/// The keys, ids, links and endpoints of this installation, by name.
class Settings {
public:
    static constexpr const char* TimeUrl = "time_url";

    /// Reads `settings.json` in the content folder, then lets the one in the data folder override it. Bad defaults
    /// throw `ContentError`; a bad override is passed over with a warning.
    Settings(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder);

    /// Empty when there is no such setting.
    std::string Get(const std::string& name) const;
    void Set(const std::string& name, std::string value) { values[name] = std::move(value); }

private:
    std::map<std::string, std::string> values;
};
