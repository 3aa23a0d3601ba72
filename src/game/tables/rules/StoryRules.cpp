/*
 * Checks the tables behind the history book and its conversations, reporting each broken row
 * through the ContentCheck that the rules are given. One rule looks at each row by itself, one
 * looks for the entries that must exist, and one covers the conversation lines. The rules share no
 * state, so their order doesn't matter.
 */
#include "engine/base/Math.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/rules/ContentCheck.h"

namespace Kestovan {

namespace {

// Values of a history entry's unlock_type, which decides the table that unlock_target_idx points
// into. The messages below repeat 301 and 502 as text, so change them together.
enum Unlock { ByMonument = 101, ByManager = 201, ByLumpet = 301, BySector = 401, ByCity = 502, ByFacility = 601 };

/// Recorded by the code when the first city is cleared.
constexpr int FirstCityEntry = 13011;
// The message about pages spells out this bound, so both change together.
constexpr int Pages = 4;

/// The prologue's two conversations, with the lines that its scenes are timed to.
constexpr std::pair<int, int> Prologue[] = {{999000, 11}, {999001, 9}};

void CheckTarget(ContentCheck& check, const HistoryConditionData& entry) {
    const int target = entry.unlock_target_idx;
    switch (entry.unlock_type) {
    case ByMonument: check.Refers<MonumentList>(entry, target); break;
    case ByManager: check.Refers<ManagerBasic>(entry, target); break;
    case ByLumpet: check.Refers<LumpetBasic>(entry, target); break;
    case BySector: check.Refers<IslandSector>(entry, target); break;
    case ByCity: check.Refers<CityList>(entry, target); break;
    case ByFacility: check.Refers<FacilityBasic>(entry, target); break;
    // An entry of a kind outside Unlock has its target left unchecked.
    default: break;
    }
}

} // namespace

CONTENT_RULE(HistoryEntriesAreComplete) {
    for (const HistoryConditionData& entry : check.Rows<HistoryCondition>()) {
        check.Expect(entry, entry.main_category >= 1 && entry.main_category <= Pages, "the book has pages 1 to 4");
        check.RefersToGroup<HistoryList>(entry, &HistoryListData::main_category, entry.main_category);
        // A conversation is several rows with one idx, so the entry refers to a group and not to a
        // single row.
        check.RefersToGroup<Conversation>(entry, &ConversationData::idx, entry.conversation_idx);
        check.OptionalIcon(entry, entry.icon);
        CheckTarget(check, entry);
    }
    for (const HistoryListData& heading : check.Rows<HistoryList>()) {
        check.Text(heading, heading.type_name);
        check.OptionalIcon(heading, heading.icon);
    }
}

CONTENT_RULE(HistoryHasTheEntriesThatTheCodeAsksFor) {
    // The required entries are only asked for once the table has rows.
    if (check.Rows<HistoryCondition>().empty())
        return;
    check.Needs<HistoryCondition>(FirstCityEntry);
    const auto find = [&](Unlock type, int target) {
        return check.Get<HistoryCondition>().Find(
            [=](const auto& entry) { return entry.unlock_type == type && entry.unlock_target_idx == target; });
    };
    // A city with idx 7 needs an entry with type 502 and target 7. A gap is reported on the city,
    // as there is no entry to report it on.
    for (const CityListData& city : check.Rows<CityList>())
        check.Expect(city, bool{find(ByCity, city.idx)}, "each city has a history entry of kind 502");
    if (const auto lumpet = check.Get<Define>().GetData("tutorial_lumpet_idx")) {
        const auto entry = find(ByLumpet, lumpet->value);
        // The entry is tested first, so a missing one fails the check without being read.
        check.Expect(*lumpet, entry && entry->unlock_value == 1,
                     "this Lumpet has a history entry of kind 301, value 1");
    }
}

CONTENT_RULE(ConversationsAreComplete) {
    const auto& lines = check.Rows<Conversation>();
    for (const ConversationData& line : lines) {
        check.Text(line, line.str_key);
        check.OptionalSprite(line, {"PopupBG"}, line.resource_bg);
        check.OptionalSprite(line, {"Character"}, line.left_character_icon);
        check.OptionalSprite(line, {"Character"}, line.right_character_icon);
    }
    // Counts must match exactly: 10 or 12 lines under 999000 are reported with the required 11.
    // The report goes to the table's first row, since the conversation may have none, and an empty
    // table is skipped.
    for (const auto& [idx, count] : Prologue)
        if (!lines.empty() && Count(check.Get<Conversation>().Where(&ConversationData::idx, idx)) != count)
            check.Report(lines.front(), fmt::format("conversation {} has {} lines", idx, count));
}

} // namespace Kestovan
