/*
 * Answers the questions that content rules ask about tables, sprites, templates, colours, rewards
 * and dates. A rule passes the row it is looking at as the Place, and a question that fails
 * records a problem there instead of throwing, so that one run can collect many. The simple
 * questions end in Report or Expect, while Reward picks a question by type and Rewards and Cost
 * build on it. Sprites and templates are looked up as files below the content folder, which needs
 * no running game.
 */
#include "game/tables/rules/ContentCheck.h"

#include "engine/assets/Markup.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "game/core/Config.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/TableSet.h"
#include "game/tables/TowerTables.h"

#include <fstream>

namespace Kestovan {

using Config::RewardType;

namespace {

/// The image colours of the configuration, read without a running game.
std::set<std::string, std::less<>> ReadColourKeys(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty set, after which each key passed to Colour is
    // reported.
    std::set<std::string, std::less<>> keys;
    std::ifstream stream(file);
    if (!stream)
        return keys;
    const std::string fileName = file.string();
    const Markup config = Markup::Parse({std::istreambuf_iterator<char>(stream), {}}, fileName);
    for (const Markup& entry : config.children)
        if (entry.name == "ImageColorDefines" || entry.name == "EventImageColorDefines")
            keys.insert(entry.Required("key_string").value);
    return keys;
}

} // namespace

// Members are initialised in the order the class declares them, so folder has to stay declared
// before colourKeys, which reads from it. The parameter has been moved from by then, so the path
// comes from the member.
ContentCheck::ContentCheck(const TableSet& tableSet, std::filesystem::path contentFolder)
    : tables(tableSet), folder(std::move(contentFolder)), colourKeys(ReadColourKeys(folder / "templates/Config.xml")) {}

std::vector<std::string> ContentCheck::Problems() const {
    std::vector<std::string> lines;
    for (const auto& [file, line, problem] : problems)
        lines.push_back(fmt::format("{}:{}: {}", file, line, problem));
    return lines;
}

void ContentCheck::Report(Place place, std::string problem) {
    // The set drops an exact repeat, so two rules that find the same fault in the same row give
    // one line.
    problems.emplace(place.file, place.line, std::move(problem));
}

bool ContentCheck::Expect(Place place, bool holds, std::string_view rule) {
    if (!holds)
        Report(place, std::string(rule));
    // The answer lets a caller stop before it uses what the rule has just found missing.
    return holds;
}

void ContentCheck::ReportMissing(Place place, Place target, int key) {
    // The target is any row of the table that was searched. Only its file is used, to name the
    // table in the message.
    Report(place, fmt::format("{} has no row {}", std::filesystem::path(target.file).filename().string(), key));
}

void ContentCheck::Text(Place place, std::string_view key) {
    if (!Get<Localize>().GetData(key))
        Report(place, fmt::format("\"{}\" is not a Localize key", key));
}

void ContentCheck::Sprite(Place place, std::initializer_list<std::string_view> atlases, std::string_view name) {
    // One match is enough. For the name "Toy_007" in the atlas "Toy" the file is
    // art/Toy/Toy_007.svg.
    for (const std::string_view atlas : atlases)
        if (exists(folder / "art" / atlas / fmt::format("{}.svg", name)))
            return;
    Report(place, fmt::format("\"{}\" is not a sprite of {}", name, Join({atlases.begin(), atlases.end()}, " or ")));
}

void ContentCheck::OptionalSprite(Place place, std::initializer_list<std::string_view> atlases, std::string_view name) {
    if (!name.empty())
        Sprite(place, atlases, name);
}

void ContentCheck::OptionalIcon(Place place, std::string_view name) {
    OptionalSprite(place, {"Dynamic", "Manager", "LumpetIcon", "Common", "History"}, name);
}

void ContentCheck::Template(Place place, std::string_view key) {
    // Slashes in a key become folders: "UI/Popup/Shop" is looked up as
    // templates/UI/Popup/Shop.xml.
    if (!exists(folder / "templates" / fmt::format("{}.xml", key)))
        Report(place, fmt::format("\"{}\" is not a template", key));
}

void ContentCheck::Colour(Place place, std::string_view key) {
    if (!colourKeys.contains(key))
        Report(place, fmt::format("\"{}\" is not an image colour of Config.xml", key));
}

// The type decides what idx means: a row's key, a group of rows, the number in a sprite's name, or
// the fixed value 1. Anything else falls to the default and is reported.
void ContentCheck::Reward(Place place, int type, int idx, CardRewards cards) {
    switch (type) {
    case RewardType::Currency:
        // These two currencies are accepted without a look at the Currency table.
        if (idx != Config::CurrencyID::EventMileage && idx != Config::CurrencyID::StoreMoney)
            Refers<Currency>(place, idx);
        break;
    case RewardType::Card:
        if (Expect(place, cards == CardRewards::Opened, "a card reward is not opened here and would grant nothing"))
            RefersToGroup<RandomCard>(place, &RandomCardData::random_idx, idx);
        break;
    case RewardType::Manager: Refers<ManagerBasic>(place, idx); break;
    case RewardType::Item: Refers<Item>(place, idx); break;
    // The index is padded to three digits, so 7 asks for Toy_007.
    case RewardType::StageClearDoll: Sprite(place, {"Toy"}, fmt::format("Toy_{:03}", idx)); break;
    case RewardType::Monument: Refers<MonumentList>(place, idx); break;
    case RewardType::Lumpet: Refers<LumpetBasic>(place, idx); break;
    case RewardType::MiniGameTicket: Expect(place, idx == 1, "the tower ticket's index is 1"); break;
    case RewardType::MiniGameGacha: RefersToGroup<TowerGacha>(place, &TowerGachaData::group, idx); break;
    default: Report(place, fmt::format("{} is not a reward type", type));
    }
}

void ContentCheck::Rewards(Place place, const std::vector<int>& types, const std::vector<int>& indexes,
                           const std::vector<int>& amounts, CardRewards cards) {
    // Entry i of each list describes one reward. Lists of 2, 2 and 1 are reported once and none of
    // their entries are followed, since an index could run past the shorter list. Of the amounts
    // only the count is checked.
    const bool areParallel = types.size() == indexes.size() && types.size() == amounts.size();
    if (!Expect(place, areParallel, "the lists of a reward have the same length"))
        return;
    for (size_t i = 0; i < types.size(); ++i)
        Reward(place, types[i], indexes[i], cards);
}

void ContentCheck::Cost(Place place, int type, int idx) {
    // Mileage exists both as a currency and as an item, and neither form can be a price.
    const bool isMileage = (type == RewardType::Currency && idx == Config::CurrencyID::EventMileage) ||
                           (type == RewardType::Item && idx == Config::ItemType::Mileage);
    const bool isHeld = type == RewardType::Currency || type == RewardType::Manager || type == RewardType::Item ||
                        type == RewardType::Monument || type == RewardType::Lumpet;
    // Card is not among the held types, so the default CardRewards::Refused never matters in this
    // call.
    if (isHeld && !isMileage)
        Reward(place, type, idx);
    else
        Report(place, fmt::format("nothing can be paid in reward type {}, index {}", type, idx));
}

void ContentCheck::Period(Place place, std::string_view start, std::string_view end) {
    const auto from = DateTime::Parse(start);
    const auto to = DateTime::Parse(end);
    // Both dates must have parsed before they are dereferenced below. Equal dates are reported
    // too, because the comparison is strict.
    if (Expect(place, from && to, "a date is written 2027-01-31 18:30"))
        Expect(place, *from < *to, "a period ends after it starts");
}

} // namespace Kestovan
