/*
 * Cuts a table's text into a header and rows of equal width, and stops at the first malformed line
 * with a `ContentError` that names file and line. `Open` reads the file whole and hands it to the
 * constructor, which parses each line on its own; a quoted cell therefore cannot span lines.
 */
#include "game/tables/CsvFile.h"

#include "engine/base/ContentError.h"
#include "engine/base/Format.h"

#include <csv.h>
#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace Kestovan {

namespace {

/// Spreadsheets put this in front of a UTF-8 file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void AddCell(void* text, size_t length, void* cells) {
    static_cast<std::vector<std::string>*>(cells)->emplace_back(static_cast<const char*>(text), length);
}

/// Line by line, so that an unclosed quote is reported where it is and not at the end of the file.
bool SplitCells(std::string_view line, std::vector<std::string>& cells) {
    csv_parser parser{};
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    // The line has no line feed left, so `csv_fini` is what delivers its last cell; in strict mode
    // it also fails on a quote still open.
    const bool isSound = csv_parse(&parser, line.data(), line.size(), AddCell, nullptr, &cells) == line.size() &&
                         csv_fini(&parser, AddCell, nullptr, &cells) == 0;
    csv_free(&parser);
    return isSound;
}

} // namespace

CsvFile::CsvFile(std::string fileName, std::string_view text) : name(std::move(fileName)) {
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    int number = 0;
    for (const std::string& source : Split(text, '\n')) {
        // Counted before anything is skipped, so numbers match the file as an editor shows it.
        Line line{++number};
        if (source.starts_with('#'))
            continue;
        // Only finished cells are in the list: `a,b"c` fails with one cell, hence column 2.
        if (!SplitCells(source, line.cells))
            Fail(number, fmt::format("column {}: a stray or unclosed quote", line.cells.size() + 1));
        if (line.cells.empty())
            continue;
        // The first line with cells becomes the header, even after comments.
        if (header.cells.empty())
            header = std::move(line);
        else if (line.cells.size() == header.cells.size())
            rows.push_back(std::move(line));
        else
            Fail(number, fmt::format("{} cells under {} columns (a cell that holds a comma needs quotes)",
                                     line.cells.size(), header.cells.size()));
    }
    if (header.cells.empty())
        Fail(1, "the header line is missing");
}

CsvFile CsvFile::Open(const std::filesystem::path& path) {
    const std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw ContentError(fmt::format("{}: the table is missing or cannot be read", path.string()));
    std::ostringstream text;
    // An empty file leaves the text empty, and the constructor then reports the missing header.
    text << stream.rdbuf();
    return {path.string(), text.view()};
}

void CsvFile::Fail(int line, std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", name, line, problem));
}

} // namespace Kestovan
