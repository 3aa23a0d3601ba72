/*
 * Saves are turned into JSON and back by running flatc on temporary files, so tests can patch,
 * compare and query them as text. Every public function that looks into a save goes through
 * ToJson, which strips the game's header first. The schema is also read as text with regular
 * expressions, to list the fields that a save can hold and the game reads, and to give names to
 * the values found in a real save.
 */
#include "game/userdata/SaveJson.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The path is fixed when the tests are compiled, so they run from any working directory but need
// the source tree in its place.
const fs::path Sources = LUMPETS_SOURCE_DIR;
const fs::path Schema = Sources / "src/game/userdata/save/UserData.fbs";

// A file that cannot be opened gives an empty string and no error. The JSON parser and ReadSchema
// both throw on empty text, but FirstReleaseBytes would return it as it is.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string Convert(const std::string& input, bool toJson) {
    // The process number keeps tests that run in parallel processes out of each other's files.
    const fs::path folder = fs::temp_directory_path() / fmt::format("lumpets-flatc-{}", getpid());
    const fs::path text = folder / "save.json";
    const fs::path binary = folder / "save.bin";
    fs::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before flatc opens it.
    std::ofstream(toJson ? binary : text, std::ios::binary) << input;

    // flatc names its output after its input, hence the common name "save" with two endings. When
    // reading a buffer, "--" separates the schema from the data, "--raw-binary" accepts a buffer
    // without a file identifier, and "--strict-json" quotes the names so that the parser takes
    // them.
    const std::string command = fmt::format("flatc --no-warnings {} -o '{}' '{}' {} '{}'",
                                            toJson ? "--json --raw-binary --strict-json" : "--binary", folder.string(),
                                            Schema.string(), toJson ? "--" : "", (toJson ? binary : text).string());
    const bool succeeded = std::system(command.c_str()) == 0;
    // The output is read and the folder removed before the check, so a failed run leaves nothing
    // behind for the next.
    const std::string output = ReadFile(toJson ? text : binary);
    fs::remove_all(folder);
    if (!succeeded)
        throw std::runtime_error("failed: " + command);
    return output;
}

/// A save of the second version has a header of 16 bytes before the buffer, the first version none.
json ToJson(const std::string& bytes) {
    return json::parse(Convert(bytes.starts_with("LUMP") ? bytes.substr(16) : bytes, true));
}

struct SchemaField {
    /// A table, a struct or a scalar.
    std::string type;
    bool unread = false;
};
/// Each table and struct by name, with its fields.
struct SaveSchema {
    std::map<std::string, std::map<std::string, SchemaField>> fields;
    std::string root;
};

const SaveSchema& ReadSchema() {
    // The schema is parsed once per process. If that throws, the static stays unset and the next
    // call tries again.
    static const SaveSchema schema = [] {
        SaveSchema read;
        const std::regex opening(R"(^(?:table|struct) (\w+) \{)");
        // The brackets of a list are dropped, so "items:[Item]; // dead" gives the name "items",
        // the type "Item" and the comment. A field spread over two lines would not be found.
        const std::regex field(R"(^\s+(\w+):\[?(\w+)\]?[^;]*;\s*(//.*)?$)");
        const std::regex root(R"(^root_type (\w+);)");
        const std::regex unread(R"(\bdead\b|never read)");
        std::istringstream lines(ReadFile(Schema));
        std::string line;
        std::string table;
        std::smatch match;
        while (std::getline(lines, line)) {
            if (std::regex_search(line, match, opening))
                table = match[1];
            else if (std::regex_search(line, match, field) && !table.empty())
                read.fields[table][match[1]] = {match[2], std::regex_search(match[3].str(), unread)};
            else if (std::regex_search(line, match, root))
                read.root = match[1];
            else if (line.starts_with("}"))
                table.clear();
        }
        // This catches a schema whose layout no longer fits the patterns, which would otherwise
        // yield no fields and let the tests pass on nothing.
        if (read.root.empty() || !read.fields.contains(read.root))
            throw std::runtime_error("no root table in " + Schema.string());
        return read;
    }();
    return schema;
}

void AddReadFields(const SaveSchema& schema, const std::string& table, std::set<std::string>& fields) {
    for (const auto& [name, field] : schema.fields.at(table)) {
        // A field already in the set is not followed again, so a type that is used twice is walked
        // once and one that contains itself does not loop. A field marked unread does not lead
        // into its type either.
        if (field.unread || !fields.insert(table + "." + name).second)
            continue;
        if (schema.fields.contains(field.type))
            AddReadFields(schema, field.type, fields);
    }
}

void AddStoredFields(const SaveSchema& schema, const std::string& table, const json& value,
                     std::set<std::string>& fields) {
    for (const auto& [name, inner] : value.items()) {
        fields.insert(table + "." + name);
        // at() throws for a name that the patterns did not find in the schema, so the two cannot
        // drift apart unnoticed.
        const std::string& type = schema.fields.at(table).at(name).type;
        if (!schema.fields.contains(type))
            continue;
        // A single table is wrapped in a list, because looping over an object would give its
        // members. Every item is visited, since a later one may hold fields that the first leaves
        // out.
        for (const json& item : inner.is_array() ? inner : json::array({inner}))
            AddStoredFields(schema, type, item, fields);
    }
}

} // namespace

std::string SaveJson::EveryFieldBytes(const std::string& patch) {
    // A patch that does not apply throws here, before flatc runs.
    const json save = json::parse(ReadFile(Sources / "tests/game/userdata/EveryField.json"));
    return Convert(save.patch(json::parse(patch)).dump(), false);
}

std::string SaveJson::FirstReleaseBytes() {
    return ReadFile(Sources / "tests/game/userdata/FirstRelease.dat");
}

std::string SaveJson::Difference(const std::string& fromBytes, const std::string& toBytes) {
    // Fields at their default are not in the JSON, so a field that is absent and one that holds
    // its default count as equal.
    return json::diff(ToJson(fromBytes), ToJson(toBytes)).dump();
}

std::string SaveJson::Field(const std::string& bytes, const std::string& pointer) {
    const json save = ToJson(bytes);
    const json::json_pointer field(pointer);
    // Reading a missing pointer from a constant document throws, so contains() has to come first.
    return save.contains(field) ? save[field].dump() : "";
}

std::set<std::string> SaveJson::ReadFields() {
    const SaveSchema& schema = ReadSchema();
    std::set<std::string> fields;
    AddReadFields(schema, schema.root, fields);
    return fields;
}

std::set<std::string> SaveJson::StoredFields(const std::string& bytes) {
    const SaveSchema& schema = ReadSchema();
    std::set<std::string> fields;
    AddStoredFields(schema, schema.root, ToJson(bytes), fields);
    return fields;
}
