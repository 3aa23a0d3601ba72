/*
 * Brings a save into line with the tables in two phases. FitRecords works on the decoded save
 * before it is adopted: it refuses an unknown stage, then mends cities, balances, levels and
 * counts in place and logs what it changes. The other functions run afterwards on the adopted
 * progress and log nothing; they add or drop records and work out what the save does not hold. The
 * small helpers replace a value only by the nearest bound, and a table without rows sets no upper
 * bound.
 */
#include "game/userdata/LoadRepairs.h"

#include "engine/base/BigInt.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/reactive/Reactive.h"
#include "game/core/TimeSystem.h"
#include "game/tables/EventTables.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/MonumentData.h"
#include "game/userdata/records/PlayerProgress.h"
#include "game/userdata/records/ReviseHireCardData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/save/SaveReader.h"
#include <algorithm>

using Kestovan::FacilityStageData;
using Kestovan::Tables;

namespace {

// Calls Set only for a negative value, so a sound balance causes no change to its listeners.
template <class Value>
void NotBelowZero(Reactive<Value>& value, std::string_view name) {
    if (value.Get() >= 0)
        return;
    // The choice has to be made at compile time: a plain int has no ToString, so an ordinary if
    // would not compile for it.
    if constexpr (std::is_same_v<Value, BigInt>)
        Log::Warning("the save's {} of {} cannot be right; it is 0", name, value.Get().ToString());
    else
        Log::Warning("the save's {} of {} cannot be right; it is 0", name, value.Get());
    value.Set(0);
}

/// At least 1, and at most `highest` where the tables give one; a record of a row that they lack is left to the
/// repairs that follow.
int FittedLevel(int level, int highest, std::string_view name, int idx) {
    // With a highest level of 20, a stored 0 becomes 1 and a stored 35 becomes 20. A highest below
    // 1 counts as no limit, which also keeps the lower bound of std::clamp from exceeding the
    // upper one.
    const int fitted = std::clamp(level, 1, highest >= 1 ? highest : std::numeric_limits<int>::max());
    if (fitted != level)
        Log::Warning("the save's level {} of {} {} cannot be right; it is {}", level, name, idx, fitted);
    return fitted;
}

void LevelWithin(Reactive<int>& level, int highest, std::string_view name, int idx) {
    level.Set(FittedLevel(level.Get(), highest, name, idx));
}

// Zero is a valid count: a manager or Lumpet without spare cards is stored with 0.
void CountNotBelowZero(Reactive<int>& count, std::string_view name, int idx) {
    if (count.Get() >= 0)
        return;
    Log::Warning("the save's count {} of {} {} cannot be right; it is 0", count.Get(), name, idx);
    count.Set(0);
}

/// A count of uses that a price is multiplied by or an allowance is measured against: below zero it would pay the
/// player for a purchase, or give more than the allowance.
void UsesNotBelowZero(int& count, std::string_view name) {
    if (count >= 0)
        return;
    Log::Warning("the save's {} of {} cannot be right; it is 0", name, count);
    count = 0;
}

/// Whether the tables hold `key`. A table without rows belongs to content that is not there yet, and holds anything.
template <class Table, class Key>
bool Holds(const Key& key) {
    // The empty table is tested first, so that a save is not refused or changed for want of rows
    // to compare it with.
    const auto table = Tables::GetTable<Table>();
    return table->DataList().empty() || table->GetData(key);
}

/// The highest level of any facility on any stage.
int HighestFacilityLevel() {
    // Without upgrade rows there is no bound to take. Starting from 1 here would cut each stored
    // facility down to level 1.
    if (Tables::GetTable<Kestovan::FacilityUpgrade>()->DataList().empty())
        return std::numeric_limits<int>::max();
    int highest = 1;
    for (const auto& row : Tables::GetTable<Kestovan::FacilityUpgrade>()->DataList())
        highest = std::max(highest, row.level);
    // Both upgrade tables count towards one bound. If one ends at level 25 and the other at 40,
    // the result is 40, so it is a loose limit for a facility whose own rows end earlier.
    for (const auto& row : Tables::GetTable<Kestovan::EnterFacilityUpgrade>()->DataList())
        highest = std::max(highest, row.level);
    return highest;
}

// A manager that the table lacks gets no upper limit, so FittedLevel only lifts its level to at
// least 1. The Lumpet and monument lookups below follow the same rule.
int HighestManagerLevel(int managerIdx) {
    const auto row = Tables::GetTable<Kestovan::ManagerBasic>()->GetData(managerIdx);
    return row ? row->max_level : std::numeric_limits<int>::max();
}

int HighestLumpetLevel(int lumpetIdx) {
    const auto row = Tables::GetTable<Kestovan::LumpetBasic>()->GetData(lumpetIdx);
    return row ? row->max_level : std::numeric_limits<int>::max();
}

int HighestMonumentLevel(int monumentIdx) {
    const auto row = Tables::GetTable<Kestovan::MonumentList>()->GetData(monumentIdx);
    return row ? row->max_level : std::numeric_limits<int>::max();
}

/// What both record sets hold alike.
void FitSet(IUserDataMode& set, std::string_view setName) {
    // Puts the set's name before the value's, so a warning can read "event's money". Each result
    // is a temporary string that lives until the call it is passed to has returned, which is long
    // enough for the string_view parameters; a helper must not keep the view.
    const auto named = [&](std::string_view what) { return fmt::format("{}{}", setName, what); };
    NotBelowZero(set.Money, named("money"));
    NotBelowZero(set.StoreMoney, named("money at the exit"));
    NotBelowZero(set.Material, named("material"));
    NotBelowZero(set.Rice, named("rice"));
    NotBelowZero(set.KorvatCoin, named("coins"));
    NotBelowZero(set.LumpetPower, named("Lumpet power"));

    // Taken once before the loop, because it walks both upgrade tables and does not depend on the
    // facility.
    const int highestFacility = HighestFacilityLevel();
    for (const auto& [idx, facility] : set.StageData->FacilityState)
        LevelWithin(facility->LevelProperty, highestFacility, named("facility"), idx);
    // Managers and Lumpets each have their own highest level, so unlike that of the facilities it
    // is looked up for each record.
    for (const auto& manager : set.ManagerData) {
        LevelWithin(manager->ManagerLvProperty, HighestManagerLevel(manager->ManagerIdx), named("manager"),
                    manager->ManagerIdx);
        CountNotBelowZero(manager->ManagerCntProperty, named("manager"), manager->ManagerIdx);
    }
    for (const auto& lumpet : set.LumpetData) {
        LevelWithin(lumpet->LumpetLvProperty, HighestLumpetLevel(lumpet->LumpetIdx), named("Lumpet"),
                    lumpet->LumpetIdx);
        CountNotBelowZero(lumpet->LumpetCntProperty, named("Lumpet"), lumpet->LumpetIdx);
    }
    for (const auto& item : set.ItemData)
        CountNotBelowZero(item->CountProperty, named("item"), item->ItemID);
    UsesNotBelowZero(set.ReviseHierCardDatas->AdCount, named("free hire board resets"));
    UsesNotBelowZero(set.ReviseHierCardDatas->GemBuyCount, named("bought hire board resets"));
}

} // namespace

namespace LoadRepairs {

std::optional<std::string> FitRecords(DecodedSave& save) {
    PlayerProgress& progress = save.progress;
    IUserDataMode& main = *progress.mainData;
    const int stage = main.StageData->StageIdx;
    // Comes before every repair, so a save that is refused here has not been altered.
    if (!Holds<Kestovan::StageSet>(stage))
        return fmt::format("there is no stage {}", stage);
    // Runs from the back because RemoveAt moves the later entries down. With cities 3, 99 and 5,
    // where 99 is unknown, removing index 1 leaves index 0 still to be checked and skips nothing.
    // An empty list starts at -1 and ends at once.
    for (int i = Count(main.ClearCityIdx) - 1; i >= 0; --i)
        if (const int city = main.ClearCityIdx[i]; !Holds<Kestovan::CityList>(city)) {
            Log::Warning("the save's cleared city {} is not in the game; it is left out", city);
            main.ClearCityIdx.RemoveAt(i);
        }
    // Depends on the loop above having cleaned the list of cleared cities, as the replacement is
    // chosen by what is not in it.
    if (!Holds<Kestovan::CityList>(main.CityIdx)) {
        // The stage is played in a city that is not won yet.
        const auto& cities = Tables::GetTable<Kestovan::CityList>()->DataList();
        // Takes the first city in table order that is not cleared: with cities 1, 2 and 3 and the
        // first two cleared, that is 3.
        const auto open =
            std::ranges::find_if(cities, [&](const auto& row) { return !main.ClearCityIdx.Contains(row.idx); });
        // When every city is cleared the last row stands in. Calling back() is valid because Holds
        // answers true for an empty table, so this branch is reached only when there are rows.
        const int city = open != cities.end() ? open->idx : cities.back().idx;
        Log::Warning("the save's city {} is not in the game; it is {}", main.CityIdx, city);
        main.CityIdx = city;
    }

    NotBelowZero(progress.Cash, "gems");
    NotBelowZero(progress.towerData->ticketCount, "tower tickets");
    NotBelowZero(progress.towerData->towerCoin, "tower coins");
    FitSet(main, "");
    FitSet(*progress.eventData, "event's ");
    for (auto& [idx, watched] : progress.monumentAdCount)
        UsesNotBelowZero(watched, fmt::format("advert upgrades of monument {}", idx));
    // Compared as a number, since a save can hold one that no enumerator has. None and AdWait are
    // both accepted as the ends of the range.
    if (const auto state = static_cast<int>(progress.MonumentAdState.Get());
        state < static_cast<int>(MonumentAdState::None) || state > static_cast<int>(MonumentAdState::AdWait)) {
        // Any other state would hold the offer back until the next day.
        Log::Warning("the save's state {} of the monuments' advert offer cannot be right; it is off", state);
        progress.MonumentAdState.Set(MonumentAdState::AdOff);
    }
    for (const auto& [idx, monument] : main.MonumentDic) {
        // The level is a plain field here, not a reactive one, so FittedLevel is used directly
        // rather than through LevelWithin.
        monument->level = FittedLevel(monument->level, HighestMonumentLevel(idx), "monument", idx);
        if (monument->curReward < 0) {
            Log::Warning("the save's reward {} of monument {} cannot be right; it is 0", monument->curReward.ToString(),
                         idx);
            monument->curReward = 0;
        }
    }
    return std::nullopt;
}

void MatchFacilitiesToStage(StageData& stage) {
    const auto rows = Tables::GetTable<Kestovan::FacilityStage>()->Where(&FacilityStageData::stage, stage.StageIdx);
    // Empties the stage's collection while keeping the old records, so whatever is not added back
    // is dropped. With stored facilities 1, 2 and 9 and rows for 1, 2 and 3, the result keeps 1
    // and 2 with their state and gains a closed 3.
    const auto stored = std::exchange(stage.FacilityState, {});
    for (const auto& [idx, facility] : stored)
        if (std::ranges::count(rows, idx, &FacilityStageData::facility_idx) > 0)
            stage.FacilityState.Add(idx, facility);
    for (const FacilityStageData* row : rows)
        if (!stage.FacilityState.Contains(row->facility_idx))
            stage.FacilityState.Add(row->facility_idx, std::make_shared<FacilityData>(row->facility_idx, false));
    // Must come last: Init looks for the first closed facility among the records that were just
    // put together.
    stage.Init(stage.StageIdx);
}

void AddMissingCeoHouse(PlayerProgress& progress) {
    constexpr int House = MonumentData::CeoHouseIdx;
    auto& monuments = progress.mainData->MonumentDic;
    // An existing house is left untouched, so its level and reward survive. Without the tutorial
    // entry nothing is added, and the player still gets the house in the normal course.
    if (!monuments.Contains(House) && std::ranges::count(progress.Tutorial, TutorialSystem::Tutorial_OutGame_1) > 0)
        monuments.Set(House, std::make_shared<MonumentData>(House, TimeSystem::GetCurTime(), 1, 0));
}

void RefillTicketsUntilFirstClear(TowerData& tower) {
    const int fullStock = DefineValue("lumpet_tower_ticket_count");
    // With a full stock of 5, a stored 3 becomes 5 while a stored 8 stays 8. Once clearStage has
    // an entry, loading no longer changes the tickets.
    if (tower.clearStage.empty() && tower.ticketCount.Get() < fullStock)
        tower.ticketCount.Set(fullStock);
}

void InitEventStage(IUserDataMode& eventSet) {
    const int eventIdx = eventSet.EventData->EventIdx;
    // An index of zero or below means that no event is stored, and the stage is left as it was
    // loaded.
    if (eventIdx <= 0)
        return;
    // An event that has left the schedule keeps its records, so that it can still be settled.
    if (const auto event = Tables::GetTable<Kestovan::EventDate>()->GetData(eventIdx))
        eventSet.StageData->Init(event->stage_idx);
}

} // namespace LoadRepairs
