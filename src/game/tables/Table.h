#pragma once

// All balance and content comes from static tables, read once at start from content/tables/. A table keeps its rows
// in file order and finds one by its key: a number, a text or a pair of numbers. In a row, texts are `Localize` keys,
// pictures are sprite names, colours are colour keys and -1 is "none"; a reward or a cost is three columns (type,
// index, amount). Rows stay where they are for the whole run, so they may be kept by pointer.

#include "engine/base/Ref.h"
#include "game/tables/RowOrigin.h"
#include "game/tables/TableSet.h"
#include "game/tables/Tables.h"

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Ends a row struct: names the members that are read from the CSV columns of the same names.
#define TABLE_COLUMNS(...)                                                                                             \
    RowOrigin origin;                                                                                                  \
    static constexpr std::string_view ColumnNames = #__VA_ARGS__;                                                      \
    void VisitColumns(auto&& visit) {                                                                                  \
        visit(__VA_ARGS__);                                                                                            \
    }

namespace Kestovan {

/// What the table set holds, whatever the rows.
class TableBase {
public:
    TableBase() = default;
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;
    virtual ~TableBase() = default;

private:
    friend class TableReader;
    friend class TableSet;

    /// What the rows' origins point at.
    std::list<std::string> fileNames;
    std::vector<RepeatedKey> repeatedKeys;
};

/// Rows of type `Data`, keyed by one of its columns or by a pair of them. Of two rows with one key the first wins.
template <class Data, auto FirstKey, auto... SecondKey>
class Table : public TableBase {
    static constexpr bool HasPairKey = sizeof...(SecondKey) == 1;
    using FirstType = std::remove_cvref_t<decltype(std::declval<Data>().*FirstKey)>;

public:
    using Row = Data;
    using Key = std::conditional_t<HasPairKey, std::pair<int, int>, FirstType>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    /// The row of that key, or nothing.
    Maybe<const Row> GetData(KeyView key) const {
        const auto found = dicData.find(key);
        return found == dicData.end() ? nullptr : &mDataList[found->second];
    }
    Maybe<const Row> GetData(int first, int second) const
        requires HasPairKey
    {
        return GetData({first, second});
    }

    /// Every row in file order, those with a repeated key included.
    const std::vector<Row>& DataList() const { return mDataList; }

    /// Every key once, in file order.
    std::vector<Key> GetKeys() const {
        std::vector<Key> keys;
        for (const Row& row : mDataList)
            if (Key key = KeyOf(row); GetData(key).Get() == &row)
                keys.push_back(std::move(key));
        return keys;
    }

    /// The first row that matches, or nothing.
    template <class Predicate>
    Maybe<const Row> Find(Predicate matches) const {
        for (const Row& row : mDataList)
            if (matches(row))
                return &row;
        return nullptr;
    }

    /// The rows that match, in file order.
    template <class Predicate>
    std::vector<const Row*> Where(Predicate matches) const {
        std::vector<const Row*> rows;
        for (const Row& row : mDataList)
            if (matches(row))
                rows.push_back(&row);
        return rows;
    }

    /// The rows with that value in a column: `Where(&StageQuestData::stage, 3)`.
    std::vector<const Row*> Where(int Row::* column, int value) const {
        return Where([=](const Row& row) { return row.*column == value; });
    }

    /// For a table whose rows come in sets that each start at a `stage`: the set in force on `stageIdx`, which is
    /// that of the last row that starts no later. 0 when there is none.
    int StageSetOf(int stageIdx) const
        requires requires(const Row& row) { row.stage; }
    {
        int set = 0;
        for (const Row& row : mDataList)
            if (row.stage <= stageIdx)
                set = row.stage;
        return set;
    }

private:
    friend class TableReader;
    friend class TableSet;

    static Key KeyOf(const Row& row) { return Key(row.*FirstKey, row.*SecondKey...); }

    std::vector<Row> mDataList;
    /// Positions in `mDataList`.
    std::map<Key, size_t, std::less<>> dicData;
};

} // namespace Kestovan
