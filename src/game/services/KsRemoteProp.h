#pragma once

#include "engine/scene/Routine.h"

#include <string>
#include <vector>

/// Lets the server override the `Define` table, and serves its other values as texts.
namespace KsRemoteProp {

/// How long the start-up waits for the server.
constexpr float PatienceSeconds = 2;

/// Fetches the server's values and writes them into the `Define` rows. When that fails or takes too long the table
/// keeps its own, and a late answer is dropped.
Routine FetchRemote();
/// The active value of that key; empty when there is none.
std::string GetText(const std::string& key);

/// The keys to read by type. None are listed, so the typed readers answer their defaults for any key, and the server's
/// texts are read through `GetText`.
const std::vector<std::string>& getRemoteKeys();
bool isRemoteConfig(const std::string& key);
inline int getRemoteValueInt(const std::string&) {
    return 0;
}
inline float getRemoteValueFloat(const std::string&) {
    return 0;
}
inline std::string getRemoteValueStr(const std::string&) {
    return {};
}

} // namespace KsRemoteProp
