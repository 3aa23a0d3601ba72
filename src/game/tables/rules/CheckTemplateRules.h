#pragma once

#include <string>
#include <vector>

namespace Kestovan {

class TableSet;

/// What the game takes for granted about the running engine's templates, by themselves and beside the rows that name
/// them. A template that does not load is passed over: `TemplateCheck` reports those.
std::vector<std::string> CheckTemplateRules(const TableSet& tables);

} // namespace Kestovan
