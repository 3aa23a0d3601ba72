#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Kestovan {

/// A CSV text cut into cells: a header, then one row a line. Empty lines and lines that start with "#" are skipped.
struct CsvFile {
    struct Line {
        int number = 0;
        std::vector<std::string> cells;
    };

    /// Throws `ContentError` for a missing header, a stray quote or a row that is not as wide as the header.
    CsvFile(std::string fileName, std::string_view text);
    static CsvFile Open(const std::filesystem::path& path);

    [[noreturn]] void Fail(int line, std::string_view problem) const;

    std::string name;
    Line header;
    std::vector<Line> rows;
};

} // namespace Kestovan
