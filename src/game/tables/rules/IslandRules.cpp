/*
 * These rules check the monument, house and sector tables, and they end in one question: can each
 * later sector be opened with what earlier ones give? The row checks report a bad record and go
 * on, so one pass can show several faults. The sector rule rests on BestProgress, which joins the
 * city rewards to the monuments and works out the highest progress a player could show. Event
 * monuments have a level table of their own and so a rule of their own. The rules share no state
 * and only read the tables through the check.
 */
#include "game/core/Config.h"
#include "game/tables/IslandTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/rules/ContentCheck.h"

#include <algorithm>
#include <set>

namespace Kestovan {

namespace {

using Config::CurrencyID;

constexpr int CeoHouseIdx = 9999;

// The values are compared directly with monument_type in the table, House being 2 and
// EventMonument 3, so a name put in the middle would change what existing rows mean.
enum MonumentKind { BasicMonument = 1, House, EventMonument };
enum SectorOpening { ByAllLevels = 1, ByMonumentCount, ByOneLevel };

// Both halves are needed: an idx has a meaning only within its reward type, and the same number
// under another type names something else.
bool IsCurrency(int type, int idx, CurrencyID::Value currency) {
    return type == Config::RewardType::Currency && idx == currency;
}

/// The most that the player can show for a sector's condition with the house and the cities of earlier sectors.
int BestProgress(const ContentCheck& check, const IslandSectorData& sector) {
    // The sum takes every winnable monument at its max_level. With the house at 20 levels and two
    // won monuments of 10 each, ByMonumentCount gives 2, ByAllLevels gives 40, and ByOneLevel
    // gives 10 when it names one of the two.
    int progress = 0;
    for (const MonumentListData& monument : check.Rows<MonumentList>()) {
        const auto winsIt = [&](const CityListData& city) {
            // The comparison is strict, because a city in the sector itself can't be cleared to
            // open that same sector.
            return city.sector < sector.sector && city.clear_reward_type == Config::RewardType::Monument &&
                   city.clear_reward_idx == monument.building_idx;
        };
        // The house needs no city to win it, so it skips the search. It adds its levels below but
        // never counts as a monument.
        const bool isHouse = monument.monument_type == House;
        if (!isHouse && !check.Get<CityList>().Find(winsIt))
            continue;
        if (sector.unlock_type == ByMonumentCount)
            progress += isHouse ? 0 : 1;
        else if (sector.unlock_type == ByAllLevels || monument.building_idx == sector.unlock_type_id)
            progress += monument.max_level;
    }
    return progress;
}

} // namespace

CONTENT_RULE(MonumentsAreComplete) {
    check.Needs<MonumentList>(1);
    check.Needs<MonumentList>(CeoHouseIdx);
    const auto& bands = check.Rows<MonumentUpgrade>();
    // Equal neighbours pass this test. The order matters further down, where the last band is
    // taken as the highest.
    if (!bands.empty())
        check.Expect(bands.front(), std::ranges::is_sorted(bands, {}, &MonumentUpgradeData::level), "the bands ascend");

    for (const MonumentListData& monument : check.Rows<MonumentList>()) {
        check.Text(monument, monument.name);
        check.Text(monument, monument.desc);
        check.Sprite(monument, {"StageReward"}, monument.resource_icon);
        check.Sprite(monument, {"StageBg"}, monument.resource_img);
        // The equality works both ways: 9999 must be the house, and no other monument may be of
        // the house's kind.
        check.Expect(monument, (monument.building_idx == CeoHouseIdx) == (monument.monument_type == House),
                     "the CEO house is monument 9999");
        if (monument.monument_type == EventMonument)
            check.RefersToGroup<MonumentEvent>(monument, &MonumentEventData::building_idx, monument.building_idx);
        // The house and the event monuments take their costs and rewards from other tables, so the
        // coin checks below hold for basic monuments only.
        if (monument.monument_type != BasicMonument)
            continue;
        check.Expect(monument,
                     IsCurrency(monument.cost_type, monument.cost_id, CurrencyID::KorvatCoin) &&
                         IsCurrency(monument.reward_type, monument.reward_id, CurrencyID::KorvatCoin),
                     "a monument costs and pays coin");
        // With a produce_time of 60 the reward must be 60 or more; 59 would fall below one a
        // second.
        check.Expect(monument, monument.produce_time > 0 && monument.reward_value >= monument.produce_time,
                     "a monument pays at least 1 a second");
        // The comparison is strict: with a max_level of 50 a last band at 50 fails and one at 51
        // passes. An empty table fails too, and is tested first because back() needs a row.
        check.Expect(monument, !bands.empty() && bands.back().level > monument.max_level,
                     "the last MonumentUpgrade level exceeds max_level");
    }

    // This is the way back from levels to monuments: a group whose building_idx is in no
    // MonumentList row is reported on its first level.
    for (const auto& [idx, levels] : check.Groups<MonumentEvent>(&MonumentEventData::building_idx)) {
        check.Refers<MonumentList>(*levels.front(), idx);
        check.RunsFrom(levels, &MonumentEventData::level, 1);
        for (const MonumentEventData* level : levels)
            check.Reward(*level, level->reward_type, level->reward_id, CardRewards::Opened);
    }
}

// An event monument is built with one card and upgraded with more, and collecting it pays gems or another currency,
// a card pack or an item: anything else would be dropped.
CONTENT_RULE(EventMonumentsGrowOnCards) {
    const auto& allLevels = check.Get<MonumentEvent>();
    const MonumentListData* first = nullptr;
    std::set<int> kinds;
    for (const MonumentListData& monument : check.Rows<MonumentList>()) {
        if (monument.monument_type != EventMonument)
            continue;
        // The first event monument is kept only as a place to report a missing kind. Without one,
        // the last check is skipped.
        first = first ? first : &monument;
        kinds.insert(monument.reward_type);
        check.Expect(monument, monument.building_idx > 0 && monument.building_idx < CeoHouseIdx,
                     "an event monument's idx lies between 0 and 9999");
        check.Expect(monument, monument.max_level >= 1, "an event monument has a level");
        for (int level = 1; level <= monument.max_level; ++level) {
            const auto row = allLevels.GetData(monument.building_idx, level);
            // The levels are asked for one by one up to max_level, so a gap is reported by number
            // and the loop goes on before the absent row is read.
            if (!check.Expect(monument, bool{row}, fmt::format("MonumentEvent has no level {}", level)))
                continue;
            // The top level has nothing to upgrade to, so its card count may be zero.
            const bool isTop = level == monument.max_level;
            check.Expect(*row, isTop || row->need_card_count >= 1, "a level below the top takes a card or more");
            check.Expect(*row, row->produce_time >= 1, "production takes a second or more");
            check.Expect(*row, row->reward_value >= 1 && row->reward_max_value >= row->reward_value,
                         "a period pays something, and the cap holds a period's");
            const int type = row->reward_type;
            check.Expect(*row,
                         type == Config::RewardType::Currency || type == Config::RewardType::Card ||
                             type == Config::RewardType::Item,
                         "an event monument pays a currency, a card or an item");
            // The kinds were collected from the monument's own row, so this match is what makes
            // them true of the levels that pay.
            check.Expect(*row, type == monument.reward_type && row->reward_id == monument.reward_id,
                         "a level pays what its monument shows");
        }
    }
    // The events pay one of each kind.
    if (first)
        check.Expect(*first,
                     kinds.contains(Config::RewardType::Currency) && kinds.contains(Config::RewardType::Card) &&
                         kinds.contains(Config::RewardType::Item),
                     "there is an event monument that pays a currency, one that pays cards and one that pays an item");
}

CONTENT_RULE(TheHouseTurnsCoinIntoRice) {
    check.RunsFrom<CeoHouse>(&CeoHouseData::level, 1);
    for (const CeoHouseData& level : check.Rows<CeoHouse>()) {
        check.Expect(level,
                     IsCurrency(level.cost_type, level.cost_id, CurrencyID::KorvatCoin) &&
                         IsCurrency(level.reward_type, level.reward_id, CurrencyID::KorvatRice),
                     "the house costs coin and pays rice");
        check.Expect(level, level.produce_time > 0, "production takes time");
    }
}

CONTENT_RULE(EverySectorCanBeOpened) {
    check.RunsFrom<IslandSector>(&IslandSectorData::sector, 1);
    // With either table empty BestProgress would miss rewards and sectors would be reported for
    // the wrong reason, so the question is left open.
    const bool canTell = !check.Rows<CityList>().empty() && !check.Rows<MonumentList>().empty();
    for (const IslandSectorData& sector : check.Rows<IslandSector>()) {
        check.Text(sector, sector.name);
        if (sector.sector == 1 || !canTell)
            continue;
        // The range is tested first because BestProgress treats an unknown type like ByOneLevel
        // and could return a number that looks good enough.
        const bool hasRule = sector.unlock_type >= ByAllLevels && sector.unlock_type <= ByOneLevel;
        check.Expect(sector, hasRule && BestProgress(check, sector) >= sector.unlock_type_value,
                     "this sector cannot be opened with what was won before it");
    }
}

} // namespace Kestovan
