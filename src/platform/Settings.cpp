#include "platform/Settings.h"

#include "engine/base/ContentError.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

constexpr const char* FileName = "settings.json";
/// Some keys and links fill a few kilobytes; a file much larger is not a file of settings.
constexpr std::streamsize LargestFile = 64 * 1024;

std::map<std::string, std::string> ReadSettings(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ContentError(file.string() + " cannot be read");
    // Reading one byte too many tells a file that is too large, whatever it claims to be.
    std::string text(LargestFile + 1, '\0');
    stream.read(text.data(), LargestFile + 1);
    if (stream.bad())
        throw ContentError(file.string() + " cannot be read");
    if (stream.gcount() > LargestFile)
        throw ContentError(fmt::format("{} is larger than {} KiB", file.string(), LargestFile / 1024));
    text.resize(stream.gcount());
    try {
        return nlohmann::json::parse(text);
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
