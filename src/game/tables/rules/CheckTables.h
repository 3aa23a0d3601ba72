#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Kestovan {

class TableSet;

/// Loads the tables of a content folder and runs every content rule. Each problem reads "file:line: what is wrong".
std::vector<std::string> CheckTables(const std::filesystem::path& contentFolder);
/// The same for tables that are loaded already.
std::vector<std::string> CheckTables(const TableSet& tables, const std::filesystem::path& contentFolder);

} // namespace Kestovan
