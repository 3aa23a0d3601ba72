#include "game/userdata/SaveJson.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path Sources = LUMPETS_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string Convert(const std::string& input, bool toJson) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("lumpets-flatc-{}", getpid());
    const fs::path text = folder / "save.json";
    const fs::path binary = folder / "save.bin";
    fs::create_directories(folder);
    std::ofstream(toJson ? binary : text, std::ios::binary) << input;

    const std::string command = fmt::format("flatc --no-warnings {} -o '{}' '{}' {} '{}'",
                                            toJson ? "--json --raw-binary --strict-json" : "--binary", folder.string(),
                                            (Sources / "src/game/userdata/save/UserData.fbs").string(),
                                            toJson ? "--" : "", (toJson ? binary : text).string());
    const bool succeeded = std::system(command.c_str()) == 0;
    const std::string output = ReadFile(toJson ? text : binary);
    fs::remove_all(folder);
    if (!succeeded)
        throw std::runtime_error("failed: " + command);
    return output;
}

json ToJson(const std::string& bytes) {
    return json::parse(Convert(bytes, true));
}

} // namespace

std::string SaveJson::EveryFieldBytes(const std::string& patch) {
    const json save = json::parse(ReadFile(Sources / "tests/game/userdata/EveryField.json"));
    return Convert(save.patch(json::parse(patch)).dump(), false);
}

std::string SaveJson::FirstReleaseBytes() {
    return ReadFile(Sources / "tests/game/userdata/FirstRelease.dat");
}

std::string SaveJson::Difference(const std::string& fromBytes, const std::string& toBytes) {
    return json::diff(ToJson(fromBytes), ToJson(toBytes)).dump();
}

std::string SaveJson::Field(const std::string& bytes, const std::string& pointer) {
    const json save = ToJson(bytes);
    const json::json_pointer field(pointer);
    return save.contains(field) ? save[field].dump() : "";
}
