/*
 * Stands in for the cloud with JSON files in the data folder. Remote configuration takes two
 * steps: `Fetch` fills `fetched` from the file, and only `Activate` copies it into `current`,
 * which callers see. Documents are encoded field by field on writing and decoded the same way on
 * reading. Results are reported through delayed callbacks.
 */
#include "platform/local/LocalCloud.h"

#include "engine/base/Callback.h"
#include "engine/base/Encoding.h"
#include "engine/base/Log.h"
#include "engine/machine/FileSystem.h"
#include "engine/machine/services/Cloud.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace {

constexpr const char* RemoteFile = "remote-config.json";
/// JSON has no bytes, so they are written as an object with this one key.
constexpr const char* BlobKey = "base64";

/// Anything but an object when the file cannot be read or parsed.
Json ReadJson(const FileSystem& files, const std::string& name) {
    // A missing file is parsed as empty text, which is not valid JSON, so it ends as a discarded
    // value like any other broken file. Callers must check is_object before using the result.
    return Json::parse(files.Read(name).value_or(""), nullptr, /*allow_exceptions=*/false);
}

std::string FileOf(const std::string& path) {
    return "cloud/" + path + ".json";
}

std::string Encode(const CloudDocument& document) {
    // Starts as an object and not as null, so that a document without fields is written as {} and
    // passes the is_object check when read.
    Json fields = Json::object();
    for (const auto& [name, value] : document) {
        if (const auto* const number = std::get_if<int64_t>(&value))
            fields[name] = *number;
        else if (const auto* const text = std::get_if<std::string>(&value))
            fields[name] = *text;
        else
            fields[name][BlobKey] = ToBase64(std::get<Blob>(value).bytes);
    }
    return fields.dump();
}

// Reverses `Encode` for one field: 5 becomes an integer, "a" a text, and an object with the blob
// key its bytes. Fractions, booleans, null and bad base64 give nothing.
std::optional<CloudDocument::mapped_type> DecodeField(const Json& value) {
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_string())
        return value.get<std::string>();
    // `contains` has to come first: it is false for anything but an object, and indexing a const
    // value by a missing key is undefined.
    if (!value.contains(BlobKey) || !value[BlobKey].is_string())
        return std::nullopt;
    if (const auto bytes = FromBase64(value[BlobKey].get<std::string>()))
        return Blob{*bytes};
    return std::nullopt;
}

} // namespace

void LocalCloudApp::CheckDependencies(Callback<DependencyStatus> onChecked) {
    Later([=, this] { onChecked(IsFailing() ? DependencyStatus::UnavailableOther : DependencyStatus::Available); });
}

// The merge adds only keys that `current` lacks, so defaults set late do not undo activated
// values.
void LocalRemoteConfig::SetDefaults(Values defaults, Callback<> onSet) {
    current.merge(defaults);
    Later(std::move(onSet));
}

void LocalRemoteConfig::Fetch(Callback<bool> onFetched) {
    Later([=, this] { onFetched(!IsFailing() && ReadFile()); });
}

// Keys that the last fetch did not bring keep their present value, be it a default or one
// activated earlier.
void LocalRemoteConfig::Activate(Callback<> onActivated) {
    for (const auto& [key, value] : fetched)
        current[key] = value;
    Later(std::move(onActivated));
}

bool LocalRemoteConfig::ReadFile() {
    // Cleared before the file is looked at, so after a missing or broken file there is nothing
    // left to activate. A missing file still counts as a successful fetch.
    fetched.clear();
    if (!here.files.Exists(RemoteFile))
        return true;
    const Json values = ReadJson(here.files, RemoteFile);
    if (!values.is_object()) {
        Log::Warning("{} is not a JSON object", RemoteFile);
        return false;
    }
    // Values are kept as text: "on" stays on without its quotes, while 3 becomes "3" and true
    // becomes "true".
    for (const auto& [key, value] : values.items())
        fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

void LocalDocuments::Write(const std::string& path, CloudDocument document, Callback<bool> onWritten) {
    // Written at once, so that an upload just before the game closes is not lost.
    const bool written = !IsFailing() && here.files.Replace(FileOf(path), Encode(document));
    Later([=] { onWritten(written); });
}

void LocalDocuments::Read(const std::string& path, Callback<const CloudRead&> onRead) {
    Later([=, this] { onRead(IsFailing() ? CloudRead() : ReadFile(FileOf(path))); });
}

// A document never written is a successful read without fields, unlike a file that holds no JSON
// object. A field that cannot be decoded is left out, and the rest are still returned.
CloudRead LocalDocuments::ReadFile(const std::string& file) const {
    if (!here.files.Exists(file))
        return {.succeeded = true};
    const Json fields = ReadJson(here.files, file);
    if (!fields.is_object())
        return {};
    CloudDocument document;
    for (const auto& [name, value] : fields.items())
        if (const auto field = DecodeField(value))
            document[name] = *field;
    return {.succeeded = true, .document = std::move(document)};
}
