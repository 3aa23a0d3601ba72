/*
 * Gathers the registered rules, runs them one after another over a single ContentCheck and returns
 * the problems they reported to it.
 */
#include "game/tables/rules/CheckTables.h"

#include "engine/base/ContentError.h"
#include "game/tables/rules/ContentCheck.h"

namespace Kestovan {

namespace {

/// Filled before `main` and never changed after.
std::vector<ContentRule*>& Rules() {
    // CONTENT_RULE registers during static initialisation, in no fixed order across source files,
    // so the list is built on first use.
    static std::vector<ContentRule*> rules;
    return rules;
}

} // namespace

bool RegisterContentRule(ContentRule* rule) {
    Rules().push_back(rule);
    return true;
}

std::vector<std::string> CheckTables(const std::filesystem::path& contentFolder) {
    try {
        return CheckTables(TableSet(contentFolder), contentFolder);
    } catch (const ContentError& fault) {
        // A ContentError ends the run, so its text is the only problem returned.
        return {fault.what()};
    }
}

std::vector<std::string> CheckTables(const TableSet& tables, const std::filesystem::path& contentFolder) {
    ContentCheck check(tables, contentFolder);
    for (ContentRule* rule : Rules())
        rule(check);
    return check.Problems();
}

} // namespace Kestovan
