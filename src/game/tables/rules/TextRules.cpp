#include "game/tables/QuestTables.h"
#include "game/tables/RowOrigin.h"
#include "game/tables/SharedTables.h"
#include "game/tables/rules/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>

namespace Kestovan {

namespace {

/// Every `{0}` or `{name}` of a text.
std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1))
        found.insert(text.substr(open, text.find('}', open) - open));
    return found;
}

/// The names that the quest screens put in, as plain text.
const std::set<std::string_view> QuestPlaceholders{"{quest_value", "{quest_object_idx", "{quest_object_idx_origin"};

bool IsNumbered(std::string_view placeholder) {
    return placeholder.size() > 1 &&
           std::ranges::all_of(placeholder.substr(1), [](unsigned char c) { return std::isdigit(c); });
}

bool IsComment(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    return line.starts_with("//") || line.starts_with("<!--");
}

/// Calls `visit` with every line of code and markup under `root`.
void ForEachLine(const std::filesystem::path& root, const std::function<void(Place, std::string_view)>& visit) {
    if (!is_directory(root))
        return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h" && extension != ".xml")
            continue;
        const std::string file = entry.path().string();
        std::ifstream stream(file);
        int number = 1;
        for (std::string line; std::getline(stream, line); ++number)
            if (!IsComment(line))
                visit(RowOrigin{file, number}, line);
    }
}

/// A name at the start of a quoted text.
struct Literal {
    std::string_view name;
    /// The rest is added while the game runs: "a_{0}", "a_" or "a" + n.
    bool isPrefix = false;
};

/// The literals that follow each `lead` of a line; `lead` holds their opening quote.
std::vector<Literal> LiteralsAfter(std::string_view line, std::string_view lead) {
    std::vector<Literal> literals;
    for (size_t at = line.find(lead); at != std::string_view::npos; at = line.find(lead)) {
        line.remove_prefix(at + lead.find('"') + 1);
        const auto end = std::ranges::find_if(line, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view name(line.begin(), end);
        line.remove_prefix(name.size());
        literals.push_back({name, line.starts_with('{') || line.starts_with("\" +") || name.ends_with('_')});
    }
    return literals;
}

template <class T>
void FollowLiterals(ContentCheck& check, Place place, std::string_view line, std::string_view lead,
                    std::string_view table) {
    for (const Literal& literal : LiteralsAfter(line, lead)) {
        const auto continuesIt = [&](const auto& row) { return row.idx.starts_with(literal.name); };
        if (!(literal.isPrefix ? check.Get<T>().Find(continuesIt) : check.Get<T>().GetData(literal.name)))
            check.Report(place, fmt::format("\"{}\" is not a {} key", literal.name, table));
    }
}

} // namespace

CONTENT_RULE(EveryTextHasFourLanguages) {
    for (const LocalizeData& row : check.Rows<Localize>())
        for (const std::string* text : {&row.en, &row.ko, &row.zh, &row.tw})
            if (check.Expect(row, !text->empty(), "a text fills all four languages"))
                check.Expect(row, Placeholders(*text) == Placeholders(row.en),
                             "all languages have the same placeholders");
}

CONTENT_RULE(OnlyQuestTextsAreFilledByName) {
    std::set<std::string_view> questTexts;
    for (const QuestTypeData& kind : check.Rows<QuestType>())
        questTexts.insert({kind.title, kind.desc});
    for (const LocalizeData& row : check.Rows<Localize>()) {
        const std::set<std::string_view> found = Placeholders(row.en);
        if (!questTexts.contains(row.idx)) {
            check.Expect(row, std::ranges::all_of(found, IsNumbered), "only a quest text is filled by name");
            continue;
        }
        check.Expect(row, std::ranges::includes(QuestPlaceholders, found),
                     "a quest text holds only {quest_value}, {quest_object_idx} and {quest_object_idx_origin}");
        // With the name in it, the number is left as it stands.
        check.Expect(row, !found.contains("{quest_object_idx") || !found.contains("{quest_object_idx_origin"),
                     "a quest text names its object or gives its number, not both");
    }
}

CONTENT_RULE(KeysInCodeAndTemplatesExist) {
    const auto follow = [&](Place place, std::string_view line) {
        FollowLiterals<Localize>(check, place, line, "\"str_", "Localize");
        FollowLiterals<Define>(check, place, line, "DefineValue(\"", "Define");
    };
    ForEachLine(check.folder / "templates", follow);
    // The build folder's content is a link to the project's, which has the sources beside it.
    ForEachLine(weakly_canonical(check.folder).parent_path() / "src", follow);
}

} // namespace Kestovan
