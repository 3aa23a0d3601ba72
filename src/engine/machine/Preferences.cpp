/*
 * Keeps settings in a map in memory and mirrors them to a text file. The constructor fills the map
 * from that file, and from then on reads are answered from the map alone. A change goes to the map
 * first and then through Save, which rewrites the whole file.
 */
#include "engine/machine/Preferences.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/machine/FileSystem.h"

namespace {

/// One "key=value" a line.
constexpr const char* FileName = "preferences.txt";

// The percent sign goes first, or it would escape the ones that the other two steps add. "a=b%"
// becomes "a%3Db%25".
std::string Escape(const std::string& text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%", "%25"), "=", "%3D"), "\n", "%0A");
}

// Undoes Escape in reverse order. With "%25" first, a stored "%253D" would end as "=" instead of
// the text "%3D".
std::string Unescape(const std::string& text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%0A", "\n"), "%3D", "="), "%25", "%");
}

} // namespace

Preferences::Preferences(FileSystem* fileSystem) : files(fileSystem) {
    if (!files)
        return;
    for (const std::string& line : Split(files->Read(FileName).value_or(""), '\n'))
        if (const size_t equals = line.find('='); equals != std::string::npos)
            values[Unescape(line.substr(0, equals))] = Unescape(line.substr(equals + 1));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // HasKey matters for an empty value: GetString gives empty text for a missing key too.
    if (!unsaved && HasKey(key) && GetString(key) == value)
        return;
    values[std::string(key)] = value;
    Save();
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0 || unsaved)
        Save();
}

void Preferences::DeleteAll() {
    values.clear();
    Save();
}

void Preferences::Save() {
    if (!files)
        return;
    std::string text;
    for (const auto& [key, value] : values)
        text += Escape(key) + "=" + Escape(value) + "\n";
    unsaved = !files->Replace(FileName, text);
    if (unsaved)
        Log::Warning("{} could not be written", FileName);
}
