#pragma once

#include "engine/base/Format.h"

#include <string>
#include <string_view>

namespace Config {
enum class Language;
}

namespace Kestovan::LocalizeExtention {

/// The text of that key, even when it is empty. A missing key reads "empty!!" and the key.
std::string GetString(std::string_view key, Config::Language language);
/// The same in the player's language.
std::string GetString(std::string_view key);

/// The text with `{0}`, `{1}`, … filled in.
template <class... Args>
std::string GetFormat(std::string_view key, const Args&... arguments) {
    return Format(GetString(key), arguments...);
}

} // namespace Kestovan::LocalizeExtention

/// A text in the player's language: `Tr("str_level", 3)`.
template <class... Args>
std::string Tr(std::string_view key, const Args&... arguments) {
    return Kestovan::LocalizeExtention::GetFormat(key, arguments...);
}
