#include "platform/Settings.h"

#include "engine/base/ContentError.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

constexpr const char* FileName = "settings.json";

std::map<std::string, std::string> ReadSettings(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw ContentError(file.string() + " cannot be read");
    try {
        return nlohmann::json::parse(stream);
    } catch (const std::exception& fault) {
        throw ContentError(fmt::format("{} is not a JSON object of texts: {}", file.string(), fault.what()));
    }
}

} // namespace

Settings::Settings(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder)
    : values(ReadSettings(contentFolder / FileName)) {
    if (!std::filesystem::exists(dataFolder / FileName))
        return;
    try {
        for (const auto& [name, value] : ReadSettings(dataFolder / FileName))
            Set(name, value);
    } catch (const ContentError& fault) {
        Log::Warning("{}", fault.what());
    }
}

std::string Settings::Get(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}
