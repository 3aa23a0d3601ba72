#pragma once

// The game takes much about its tables for granted: that references lead somewhere, that levels have no gaps, that
// a quest can be won. Each such assumption is a `CONTENT_RULE` in the file of its area, and check-content runs them
// all. A table without rows belongs to a feature that has no content yet, so references into it are not followed.

#include "engine/base/Ref.h"
#include "game/tables/RowOrigin.h"
#include "game/tables/Table.h"
#include "game/tables/TableSet.h"

#include <fmt/core.h>

#include <filesystem>
#include <initializer_list>
#include <set>
#include <tuple>

/// Defines a rule; its body reports through `check`.
#define CONTENT_RULE(Name)                                                                                             \
    static void Name(ContentCheck& check);                                                                             \
    [[maybe_unused]] static const bool Name##IsRegistered = RegisterContentRule(Name);                                 \
    static void Name(ContentCheck& check)

namespace Kestovan {

class ContentCheck;
using ContentRule = void(ContentCheck&);
bool RegisterContentRule(ContentRule* rule);

/// The place that a problem is reported at: any row converts to one.
struct Place : RowOrigin {
    Place(RowOrigin origin) : RowOrigin(origin) {}
    template <class Row>
    Place(const Row& row) : RowOrigin(row.origin) {}
};

/// Whether whoever grants a reward opens a card pack. Elsewhere a `Card` reward would grant nothing.
enum class CardRewards { Refused, Opened };

/// What a rule can ask about the content, and where it reports.
class ContentCheck {
public:
    ContentCheck(const TableSet& tableSet, std::filesystem::path contentFolder);

    /// In the order of their files and lines.
    std::vector<std::string> Problems() const;

    template <class T>
    const T& Get() const {
        return *tables.Get<T>();
    }
    template <class T>
    const std::vector<typename T::Row>& Rows() const {
        return Get<T>().DataList();
    }
    /// The rows of `T` by their value in one column, each group in file order.
    template <class T>
    auto Groups(int T::Row::* column) const {
        std::map<int, std::vector<const typename T::Row*>> groups;
        for (const auto& row : Rows<T>())
            groups[row.*column].push_back(&row);
        return groups;
    }

    void Report(Place place, std::string problem);
    /// Reports `rule` unless it `holds`, and answers whether it does.
    bool Expect(Place place, bool holds, std::string_view rule);

    /// Follows a reference to the row of `T` with that key.
    template <class T>
    Maybe<const typename T::Row> Refers(Place place, int key) {
        const auto row = Get<T>().GetData(key);
        if (!row && !Rows<T>().empty())
            ReportMissing(place, Rows<T>().front(), key);
        return row;
    }
    /// Follows a reference to all the rows that have `value` in one column.
    template <class T>
    std::vector<const typename T::Row*> RefersToGroup(Place place, int T::Row::* column, int value) {
        auto rows = Get<T>().Where(column, value);
        if (rows.empty() && !Rows<T>().empty())
            ReportMissing(place, Rows<T>().front(), value);
        return rows;
    }
    /// A row that the code asks for by its key.
    template <class T>
    Maybe<const typename T::Row> Needs(int key) {
        return Rows<T>().empty() ? nullptr : Refers<T>(Rows<T>().front(), key);
    }

    /// The rows count up from `first` in `column`, without gaps.
    template <class Row>
    void RunsFrom(const std::vector<const Row*>& rows, int Row::* column, int first) {
        for (const Row* row : rows)
            if (row->*column != first++)
                return Report(*row, fmt::format("{} comes next, not {}", first - 1, row->*column));
    }
    template <class T>
    void RunsFrom(int T::Row::* column, int first) {
        RunsFrom(Get<T>().Where([](const auto&) { return true; }), column, first);
    }
    /// The stage sets of `T` start at stage 1 and never go back.
    template <class T>
    void StageSetsAscend() {
        int previous = 0;
        for (const auto& row : Rows<T>()) {
            Expect(row, previous == 0 ? row.stage == 1 : row.stage >= previous, "stage sets ascend from stage 1");
            previous = row.stage;
        }
    }

    void Text(Place place, std::string_view key);
    /// A sprite of any one of the atlases.
    void Sprite(Place place, std::initializer_list<std::string_view> atlases, std::string_view name);
    /// The same, or no name at all.
    void OptionalSprite(Place place, std::initializer_list<std::string_view> atlases, std::string_view name);
    /// A sprite of an atlas that `Config::GetImgAll` searches, or no name at all.
    void OptionalIcon(Place place, std::string_view name);
    void Template(Place place, std::string_view key);
    void Colour(Place place, std::string_view key);
    void Reward(Place place, int type, int idx, CardRewards cards = CardRewards::Refused);
    /// Parallel lists of rewards.
    void Rewards(Place place, const std::vector<int>& types, const std::vector<int>& indexes,
                 const std::vector<int>& amounts, CardRewards cards = CardRewards::Refused);
    void Cost(Place place, int type, int idx);
    /// Both dates can be read, and the end is the later one.
    void Period(Place place, std::string_view start, std::string_view end);

    const TableSet& tables;
    const std::filesystem::path folder;

private:
    void ReportMissing(Place place, Place target, int key);

    std::set<std::string, std::less<>> colourKeys;
    std::set<std::tuple<std::string, int, std::string>> problems;
};

} // namespace Kestovan
