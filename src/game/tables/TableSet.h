#pragma once

#include "engine/base/Ref.h"
#include "game/tables/RowOrigin.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Kestovan {

class TableBase;

/// One of every table. It needs no running game, so tools and tests load their own.
class TableSet {
public:
    /// Every table, without rows.
    TableSet();
    /// Reads `contentFolder`/tables. A missing table, column or `Define` row, or a bad cell, throws `ContentError`.
    explicit TableSet(const std::filesystem::path& contentFolder);
    TableSet(TableSet&&) noexcept;
    TableSet& operator=(TableSet&&) noexcept;
    ~TableSet();

    /// Nothing for a class that the set does not list.
    template <class T>
    Maybe<const T> Get() const {
        return static_cast<const T*>(Find(typeid(T)));
    }

    /// Puts the rows of a CSV text in place of a table's own, for fixtures: columns left out are 0 or empty.
    /// Pointers to the old rows dangle.
    void Replace(std::string_view name, std::string_view csv);
    /// Changes a tunable for the rest of the run. False when there is no such row.
    bool SetDefine(std::string_view key, int value);

    std::vector<RepeatedKey> RepeatedKeys() const;

private:
    const TableBase* Find(std::type_index type) const;

    std::unordered_map<std::type_index, std::unique_ptr<TableBase>> tableDic;
};

} // namespace Kestovan
