/*
 * Checks a content folder offline and prints what is wrong with it. Templates are expanded first,
 * under an engine with a stepped clock, and the text keys they yield are then looked up in the
 * tables, which go through rules of their own. Findings from the checks, the error log and a
 * thrown content error all land in one sorted set, so a message that turns up twice is printed
 * once. The exit code tells whether the set stayed empty.
 */
#include "engine/Engine.h"
#include "engine/assets/Markup.h"
#include "engine/assets/TemplateCheck.h"
#include "engine/base/ContentError.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/machine/SteppedClock.h"
#include "game/tables/SharedTables.h"
#include "game/tables/TableSet.h"
#include "game/tables/rules/CheckTables.h"
#include "game/tables/rules/CheckTemplateRules.h"
#include "platform/Locations.h"

#include <CLI/CLI.hpp>

namespace {

using Problems = std::set<std::string>;

/// `texts` are the templates' keys once expanded, so those put together from parameters are followed too.
void CheckTablesAndTexts(const std::filesystem::path& content, const std::vector<Attribute>& texts,
                         Problems& problems) {
    const Kestovan::TableSet tables(content);
    for (const std::string& problem : Kestovan::CheckTables(tables, content))
        problems.insert(problem);
    for (const std::string& problem : Kestovan::CheckTemplateRules(tables))
        problems.insert(problem);
    // Only attributes named "text" hold Localize keys. A missing one is reported at the place its
    // value came from.
    for (const Attribute& text : texts)
        if (text.name == "text" && !tables.Get<Kestovan::Localize>()->GetData(text.value))
            problems.insert(text.valueOrigin.Describe(fmt::format("\"{}\" is not a Localize key", text.value)));
}

Problems CheckContent(const std::filesystem::path& content) {
    Problems problems;
    // Set up before the engine, so errors logged while it starts or while tables load are counted
    // too.
    const Log::Sink sink([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            problems.emplace(message);
    });

    SteppedClock clock{DateTime()};
    const Engine engine({.clock = &clock, .content = content, .baked = Locations::Baked()});
    TemplateCheck templates = TemplateCheck::Run();
    problems.merge(templates.problems);
    try {
        CheckTablesAndTexts(content, templates.implying, problems);
    } catch (const ContentError& error) {
        // A content error cuts the table checks short, but the problems gathered until then are
        // kept.
        problems.insert(error.what());
    }
    return problems;
}

} // namespace

int main(int argc, char** argv) {
    std::string content = Locations::Content();
    CLI::App options("Loads every table and template and follows every reference.");
    options.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(options, argc, argv);

    const Problems problems = CheckContent(content);
    for (const std::string& problem : problems)
        fmt::print(stderr, "{}\n", problem);
    fmt::print("Problems found: {}\n", problems.size());
    // Any problem makes the program fail, so a script can rely on the exit code alone.
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
