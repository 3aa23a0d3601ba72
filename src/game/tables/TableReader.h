#pragma once

#include "game/tables/CsvFile.h"
#include "game/tables/Table.h"

#include <memory>
#include <variant>

class BigInt;

namespace Kestovan {

enum class MissingColumns { Refuse, LeaveEmpty };

/// Turns the cells of one file into rows. Only the table set includes this, so the row headers stay light.
class TableReader {
public:
    template <class T>
    static std::unique_ptr<TableBase> Read(const std::vector<CsvFile>& files, MissingColumns missing) {
        auto table = std::make_unique<T>();
        size_t rows = 0;
        for (const CsvFile& file : files)
            rows += file.rows.size();
        // Grown a row at a time, the list would hold up to twice the room, and copy its rows on each growth.
        table->mDataList.reserve(rows);
        for (const CsvFile& file : files) {
            const TableReader reader(file, T::Row::ColumnNames, missing);
            const std::string& fileName = table->fileNames.emplace_back(file.name);
            for (const CsvFile::Line& line : file.rows) {
                auto& row = table->mDataList.emplace_back();
                row.origin = {fileName, line.number};
                row.VisitColumns([&](auto&... members) { reader.Fill(line, {Member(&members)...}); });
                const auto [entry, isNew] = table->dicData.emplace(T::KeyOf(row), table->mDataList.size() - 1);
                if (!isNew)
                    table->repeatedKeys.push_back({table->mDataList[entry->second].origin, row.origin});
            }
        }
        return table;
    }

private:
    using Member = std::variant<int*, float*, BigInt*, std::string*, std::vector<int>*, std::vector<std::string>*>;

    TableReader(const CsvFile& csv, std::string_view columnNames, MissingColumns missing);

    void Fill(const CsvFile::Line& line, const std::vector<Member>& members) const;

    const CsvFile& file;
    /// For each column of the file, the position of its member in the row.
    std::vector<size_t> memberOfColumn;
};

} // namespace Kestovan
