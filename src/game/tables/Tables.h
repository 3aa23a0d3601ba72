#pragma once

#include "engine/base/Ref.h"
#include "game/tables/TableSet.h"

namespace Kestovan {

/// The tables of the running game: `Tables::GetTable<CityList>()->GetData(3)`. The rows are declared by area
/// (StageTables.h, ShopTables.h, …); include the one you read.
class Tables {
public:
    /// Makes `tables` the game's for as long as this exists.
    explicit Tables(TableSet tables);
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;
    ~Tables();

    /// Nothing until the tables are loaded.
    static Maybe<Tables> Instance();

    template <class T>
    static Maybe<const T> GetTable() {
        return Instance()->set.Get<T>();
    }

    TableSet set;
};

} // namespace Kestovan

/// The value of a `Define` row. Throws `ContentError` when there is none.
int DefineValue(std::string_view key);
