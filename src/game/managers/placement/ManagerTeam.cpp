/*
 * Works out what a team is worth at a facility and writes a finished team into the record. No
 * state is kept here: the functions read tables, cards and records. For a speed, the managers at
 * home are counted, the set bonus for that count is looked up and added to their summed speeds,
 * and the total shortens the production time.
 */
#include "game/managers/placement/ManagerTeam.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/StageData.h"

#include <algorithm>
#include <tuple>

using Kestovan::ManagerBasicData;
using Kestovan::Tables;
using ProjectUtility::GetManagerBuffValue;
using ProjectUtility::IsEquipManager;

namespace Placement {
namespace {

constexpr int NoFacility = -1;

} // namespace

Shared<FacilityData> RecordOf(int facilityIdx) {
    return CurMode().StageData->GetFacility(facilityIdx);
}

ManagerTeam TeamOf(const FacilityData& record) {
    return {record.Manager1, record.Manager2, record.Manager3};
}

// Reads the record afresh for each seat, since an earlier turn may have emptied a later one. To
// turn {5, 7, -1} into {7, 5, -1}, 7 leaves seat 1 and takes seat 0, then 5 takes seat 1.
void Seat(const ManagerTeam& team, FacilityData& record) {
    for (int seat = 0; seat < Config::Slot_MAX; ++seat) {
        const int manager = team[seat];
        if (manager == record.GetManagerIdx(seat))
            continue;
        if (manager == Nobody) {
            record.UnEquipManager(seat);
        } else {
            ProjectUtility::UnEquipManager(manager, NoFacility);
            record.EquipManager(seat, manager);
        }
    }
}

ManagerRows Fitting(int facilityIdx, bool owned) {
    ManagerRows managers = ManagerCards::Listed();
    // A manager stays only if both tests agree: roulette managers go with the roulette and others
    // elsewhere, and ownership matches `owned`.
    std::erase_if(managers, [=](const ManagerBasicData* manager) {
        const bool forRoulette = manager->manage_type == Config::ManagerType::EventGacha;
        return forRoulette != (facilityIdx == Config::RouletteIdx) ||
               static_cast<bool>(ManagerCards::Owned(manager->manager_idx)) != owned;
    });
    return managers;
}

void SortForList(ManagerRows& managers, int facilityIdx, bool fastestFirst) {
    // False sorts before true, so managers at home lead and those working elsewhere sink. Negating
    // the speed puts the fastest first: -0.4 comes before -0.25.
    std::ranges::stable_sort(managers, {}, [=](const ManagerBasicData* manager) {
        const float speed = GetManagerBuffValue(manager->manager_idx, false, facilityIdx);
        return std::tuple(manager->facility_idx != facilityIdx, IsEquipManager(manager->manager_idx, facilityIdx),
                          fastestFirst ? -speed : speed);
    });
}

ManagerRows AutoEquipOrder(int facilityIdx) {
    ManagerRows managers = Fitting(facilityIdx, true);
    std::erase_if(managers,
                  [=](const ManagerBasicData* manager) { return IsEquipManager(manager->manager_idx, facilityIdx); });
    // Of two equals the commoner card goes first, which keeps the rarer one free.
    std::ranges::sort(managers, {}, [=](const ManagerBasicData* manager) {
        const int idx = manager->manager_idx;
        // Each key settles ties in the one before it, and a minus puts the higher value first.
        // `Owned` can be dereferenced because `Fitting` kept only managers that the player has.
        return std::tuple(manager->facility_idx != facilityIdx, -GetManagerBuffValue(idx, false, NoFacility),
                          -ManagerCards::Owned(idx)->ManagerLv, manager->manage_grade, -idx);
    });
    return managers;
}

int CountAtHome(const ManagerTeam& team, int facilityIdx) {
    return static_cast<int>(std::ranges::count_if(
        team, [=](int manager) { return ProjectUtility::IsSynergyManager(manager, facilityIdx); }));
}

float ManagersSpeed(const ManagerTeam& team, int facilityIdx, int levelledUp) {
    float sum = 0;
    for (const int manager : team)
        if (ManagerCards::Row(manager))
            sum += GetManagerBuffValue(manager, manager == levelledUp, facilityIdx);
    return sum;
}

Maybe<const Kestovan::BuffData> SetBuff(int facilityIdx, int atHome) {
    const auto facility = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityIdx);
    // One manager at home makes no set.
    if (!facility || atHome < 2)
        return nullptr;
    return Tables::GetTable<Kestovan::Buff>()->GetData(atHome == 2 ? facility->synergy_buff_idx_2count
                                                                   : facility->synergy_buff_idx_3count);
}

float BonusOf(Maybe<const Kestovan::BuffData> buff) {
    // A table value of 250 is a bonus of 0.25.
    return buff ? static_cast<float>(buff->buff_value) / 1000 : 0;
}

std::optional<float> ProductTime(int facilityIdx, int level, float speed) {
    const auto figures = Kestovan::FacilityUpgradeExtention::GetUpgradeData(facilityIdx, level);
    // A speed of -1 would divide by zero. Otherwise 10 seconds at a speed of 0.25 become 10 * (1 /
    // 1.25) = 8.
    if (!figures || speed + 1 == 0)
        return std::nullopt;
    return figures->ProductTime * (1 / (speed + 1));
}

std::string SecondsText(float seconds) {
    return FormatFixed(seconds, 1) + "s";
}

} // namespace Placement
