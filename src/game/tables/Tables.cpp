/*
 * Publishes the one live `Tables` through a file-wide pointer, set by its constructor and cleared
 * by its destructor, so only one should exist at a time.
 */
#include "game/tables/Tables.h"

#include "engine/base/ContentError.h"
#include "engine/base/Ref.h"
#include "game/tables/SharedTables.h"
#include "game/tables/TableSet.h"

#include <fmt/core.h>

namespace Kestovan {

namespace {

Tables* instance = nullptr;

} // namespace

Tables::Tables(TableSet tables) : set(std::move(tables)) {
    instance = this;
}

Tables::~Tables() {
    instance = nullptr;
}

Maybe<Tables> Tables::Instance() {
    return instance;
}

} // namespace Kestovan

// Looks the key up anew on each call, so a `SetDefine` takes effect at once.
int DefineValue(std::string_view key) {
    const auto row = Kestovan::Tables::GetTable<Kestovan::Define>()->GetData(key);
    if (!row)
        throw ContentError(fmt::format("Define.csv: the row \"{}\" is missing", key));
    return row->value;
}
