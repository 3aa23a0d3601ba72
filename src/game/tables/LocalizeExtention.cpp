/*
 * Looks a key up in the Localize table and picks the column of the language, which the
 * one-argument overload takes from the player's data on each call.
 */
#include "game/tables/LocalizeExtention.h"

#include "game/core/Config.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"

namespace Kestovan::LocalizeExtention {

std::string GetString(std::string_view key, Config::Language language) {
    const auto row = Tables::GetTable<Localize>()->GetData(key);
    if (!row)
        return "empty!!" + std::string(key);
    switch (language) {
    case Config::Language::ko: return row->ko;
    case Config::Language::zh: return row->zh;
    case Config::Language::tw: return row->tw;
    // A language without a case above reads the English column.
    default: return row->en;
    }
}

std::string GetString(std::string_view key) {
    return GetString(key, UserData().Language);
}

} // namespace Kestovan::LocalizeExtention
