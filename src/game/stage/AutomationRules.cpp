/*
 * Decides whether a facility or the roulette works by itself, by comparing the points its managers
 * give with the points the tables ask. `GetAutoAbility` supplies the one side and
 * `GetAutoRequirement` the other, and `ForeseeIsAutoFacility` compares them without writing.
 * `IsAutoFacility` and `IsAutoRoulette` answer for the seated managers and can store the result in
 * the facility's record. Records are looked up through `CurMode()` at each call and nothing is
 * kept here, so an answer holds only until the level, the seats or the mode change.
 */
#include "game/stage/AutomationRules.h"

#include "engine/base/Math.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/managers/ManagerUtility.h"
#include "game/skills/BuffSystem.h"
#include "game/skills/FeverSystem.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/tables/EventTables.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/StageData.h"

using Kestovan::Tables;

namespace ProjectUtility {
namespace {

/// A forecast looks at no more managers than this.
constexpr size_t LongestForecast = 4;
/// The `type` of an `EventAuto` row.
constexpr int StartThreshold = 1;
constexpr int WorkThreshold = 2;

std::vector<int> SeatedOn(const FacilityData& facility) {
    return {facility.Manager1Property.Get(), facility.Manager2Property.Get(), facility.Manager3Property.Get()};
}

bool CountsForSynergy(int managerIdx, int facilityIdx) {
    // At the roulette `manage_type` alone decides who joins the set, and a manager without a table
    // row does not count.
    if (facilityIdx != Config::RouletteIdx)
        return IsSynergyManager(managerIdx, facilityIdx);
    const auto manager = Tables::GetTable<Kestovan::ManagerBasic>()->GetData(managerIdx);
    return manager && manager->manage_type == Config::ManagerType::EventGacha;
}

int SynergyPoints(int facilityIdx, int synergyCount) {
    const auto facility = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityIdx);
    if (synergyCount < 2 || !facility)
        return 0;
    // The buff for three replaces the one for two; they do not add up.
    const int buffIdx = synergyCount >= 3 ? facility->synergy_buff_idx_3count : facility->synergy_buff_idx_2count;
    const auto buff = Tables::GetTable<Kestovan::Buff>()->GetData(buffIdx);
    // Ten units of `buff_value` make one point and the rest is cut, so 255 gives 25. A buff of any
    // other type adds nothing to the ability.
    return buff && buff->buff_type == static_cast<int>(BuffSystem::BuffType::ProductSpeed) ? buff->buff_value / 10 : 0;
}

/// In an event the demand grows with the level: a facility is held to the next threshold above it, while there is one.
int EventRequirement(int facilityIdx, int level) {
    const auto facility = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityIdx);
    const bool isStart = facility && facility->facility_type == Config::FacilityType::Enter;
    // With rows at 10 and 25, a work facility at level 10 is held to the row of 25. At its top
    // level it takes the row of that very level, as it has no higher level to grow to. The start
    // matches only a row of its exact level, and asks 0 at the levels between.
    const bool exact = isStart || level == Kestovan::FacilityUpgradeExtention::GetMaxLevel(facilityIdx);
    const int type = isStart ? StartThreshold : WorkThreshold;
    const auto threshold = Tables::GetTable<Kestovan::EventAuto>()->Find([=](const Kestovan::EventAutoData& row) {
        return row.type == type && (exact ? row.level == level : row.level > level);
    });
    return threshold ? threshold->auto_manager_buff_value : 0;
}

} // namespace

int GetAutoAbility(int facilityIdx, std::span<const int> managers) {
    int points = 0;
    int synergyCount = 0;
    for (const int managerIdx : managers) {
        if (managerIdx < 0)
            continue;
        // Each manager is rounded before adding, so two who give 0.124 make 12 + 12 = 24 points,
        // not 25.
        if (CurMode().FindManager(managerIdx))
            points += RoundToInt(GetManagerBuffValue(managerIdx, false, facilityIdx) * 100.0f);
        if (CountsForSynergy(managerIdx, facilityIdx))
            ++synergyCount;
    }
    return points + SynergyPoints(facilityIdx, synergyCount);
}

int GetAutoRequirement(int facilityIdx, int facilityFloor, int level) {
    if (facilityIdx == Config::RouletteIdx) {
        const auto row = Tables::GetTable<Kestovan::EventGacha>()->GetData(level);
        return row ? row->auto_manager_buff_value : 0;
    }
    if (GameRoot::Instance().CurGameType() == GameType::Event)
        return EventRequirement(facilityIdx, level);
    const auto floor =
        Tables::GetTable<Kestovan::FacilityStage>()->GetData(CurMode().StageData->StageIdx, facilityFloor);
    return floor ? floor->auto_manager_buff_value : 0;
}

bool IsAutoFacility(int facilityIdx, int facilityFloor) {
    const auto facility = CurMode().StageData->GetFacility(facilityIdx);
    if (!facility)
        return false;
    const bool automated = ForeseeIsAutoFacility(facilityIdx, facilityFloor, -1);
    // In fever time a false answer is returned but not stored, so a facility that was automated
    // keeps its mark until a call after the fever.
    if (automated || !GameRoot::Instance().FeverSystem->FeverTime.Get())
        facility->AutoProperty.Set(automated);
    return automated;
}

bool IsAutoRoulette(int level, bool next) {
    const auto roulette = CurMode().StageData->GetFacility(Config::RouletteIdx);
    if (!roulette)
        return false;
    const auto row =
        Tables::GetTable<Kestovan::EventGacha>()->GetData(level < 1 ? roulette->LevelProperty.Get() : level);
    const bool automated =
        row && GetAutoAbility(Config::RouletteIdx, SeatedOn(*roulette)) >= row->auto_manager_buff_value;
    // A level without a row is not automated, and that answer is stored even when `next` is set.
    if (!next || !row)
        roulette->AutoProperty.Set(automated);
    return automated;
}

bool ForeseeIsAutoFacility(int facilityIdx, int facilityFloor, int level,
                           const std::optional<std::vector<int>>& managers) {
    const auto facility = CurMode().StageData->GetFacility(facilityIdx);
    if (!facility)
        return false;
    std::vector<int> team = managers ? *managers : SeatedOn(*facility);
    // The cut applies to the managers passed in too: of six, the first four count. An empty list
    // means an empty team, not the seated one.
    team.resize(std::min(team.size(), LongestForecast));
    return GetAutoAbility(facilityIdx, team) >=
           GetAutoRequirement(facilityIdx, facilityFloor, level < 1 ? facility->LevelProperty.Get() : level);
}

} // namespace ProjectUtility
