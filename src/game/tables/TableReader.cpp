/*
 * Matches the columns of a CSV file to the members of a row struct and parses the cells into them.
 * The constructor checks the header once and notes which member each column feeds; `Fill` then
 * follows that map, so a file may order its columns freely. The `ReadCell` overloads return null
 * or the wording for the error.
 */
#include "game/tables/TableReader.h"

#include "engine/base/BigInt.h"
#include "engine/base/Format.h"
#include "game/tables/CsvFile.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kestovan {

namespace {

/// What a cell should have been; null when it was read.
using Expected = const char*;

template <class T>
Expected Store(std::optional<T> parsed, T& member, Expected expected) {
    if (!parsed)
        return expected;
    member = std::move(*parsed);
    return nullptr;
}

Expected ReadCell(const std::string& cell, int& member) {
    return Store(ParseInt(cell), member, "a whole number of 32 bits");
}

Expected ReadCell(const std::string& cell, float& member) {
    return Store(ParseFloat(cell), member, "a number");
}

Expected ReadCell(const std::string& cell, BigInt& member) {
    return Store(BigInt::Parse(cell), member, "an amount in decimal digits");
}

Expected ReadCell(const std::string& cell, std::string& member) {
    // The two characters `\n` typed in a cell become a real line break.
    member = ReplaceAll(cell, "\\n", "\n");
    return nullptr;
}

template <class T>
Expected ReadCell(const std::string& cell, std::vector<T>& member) {
    // The element is added first and parsed in place, so "3;5" becomes {3, 5}. Pieces of a text
    // list cannot fail, so the message speaks of numbers only.
    for (const std::string& piece : Split(cell, ';'))
        if (ReadCell(piece, member.emplace_back()))
            return "a list of whole numbers joined by \";\"";
    return nullptr;
}

} // namespace

TableReader::TableReader(const CsvFile& csv, std::string_view columnNames, MissingColumns missing) : file(csv) {
    const std::vector<std::string> names = Split(ReplaceAll(std::string(columnNames), " ", ""), ',');
    const CsvFile::Line& header = file.header;
    for (const std::string& name : names) {
        const auto count = std::ranges::count(header.cells, name);
        if (count > 1)
            file.Fail(header.number, fmt::format("column \"{}\" is there twice", name));
        if (count == 0 && missing == MissingColumns::Refuse)
            file.Fail(header.number, fmt::format("column \"{}\" is missing", name));
    }
    for (const std::string& column : header.cells) {
        const auto found = std::ranges::find(names, column);
        if (found == names.end())
            file.Fail(header.number, fmt::format("column \"{}\" does not belong to this table", column));
        // Both lists come from `TABLE_COLUMNS`, so a position in `names` is also one in the
        // members given to `Fill`: a header "name,idx" over the columns idx, name yields 1, 0.
        memberOfColumn.push_back(found - names.begin());
    }
}

void TableReader::Fill(const CsvFile::Line& line, const std::vector<Member>& members) const {
    for (size_t column = 0; column < line.cells.size(); ++column) {
        const std::string& cell = line.cells[column];
        const auto read = [&](auto* member) { return ReadCell(cell, *member); };
        if (const Expected expected = std::visit(read, members[memberOfColumn[column]]))
            file.Fail(line.number,
                      fmt::format("column \"{}\": \"{}\" is not {}", file.header.cells[column], cell, expected));
    }
}

} // namespace Kestovan
