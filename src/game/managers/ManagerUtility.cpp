/*
 * Answers questions about a manager by joining its table row, its upgrade row and the player's
 * record, and finds or empties the seat it takes on a stage's facility. The seat functions build
 * on one another: `UnEquipManager` and `IsEquipManager` both rely on `FacilityThatSeats`. Upgrade
 * rows are reached through the grade, so `GetManagerUpgradeIdx` and `ManagerCards::UpgradeRow`
 * have to agree on the key.
 */
#include "game/managers/ManagerUtility.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/ColorTag.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/StageData.h"

#include <array>

using Kestovan::Tables;

namespace ProjectUtility {
namespace {

// The distance between the first keys of two grades: grade 2 starts at 200, grade 3 at 300.
constexpr int UpgradeKeyPerGrade = 100;

bool Seats(const FacilityData& facility, int managerIdx) {
    return facility.Manager1 == managerIdx || facility.Manager2 == managerIdx || facility.Manager3 == managerIdx;
}

/// The text of the `number`-th key, counted from 1; empty for any other number.
std::string Numbered(std::initializer_list<std::string_view> keys, int number) {
    // The range is tested first because subscripting the list checks nothing. With three keys, 3
    // reads the element at 2, and 0 or 4 gives an empty text.
    return number >= 1 && number <= Count(keys) ? Tr(keys.begin()[number - 1]) : "";
}

} // namespace

float GetManagerBuffValue(int managerIdx, bool nextLv, int facilityIdx) {
    const auto manager = ManagerCards::Row(managerIdx);
    if (!manager)
        return 1;

    const auto owned = CurMode().FindManager(managerIdx);
    int level = owned ? owned->ManagerLvProperty.Get() : 1;
    // At the top level the next level's value is the present one, as there is no further row to
    // read.
    if (nextLv && level < manager->max_level)
        ++level;

    const auto buffs = Tables::GetTable<Kestovan::Buff>();
    const auto buff = buffs->GetData(manager->buff_idx);
    if (!buff)
        return 0;
    const auto upgrade = ManagerCards::UpgradeRow(managerIdx, level);
    if (!upgrade)
        return 1;

    // Managers of the `EventGacha` type get no home bonus, even on the facility in their row.
    // `IsSynergyManager` makes no such exception.
    const bool atHome = manager->manage_type != Config::ManagerType::EventGacha && manager->facility_idx == facilityIdx;
    const auto homeBuff = buffs->GetData(manager->skill_buff_idx);
    const int homeBonus = atHome && homeBuff ? homeBuff->buff_value : 0;
    // The table values are thousandths. A buff of 1000, a level bonus of 200 and a home bonus of
    // 50 give 1250, so 1.25. The cast comes before the division, which would otherwise drop the
    // fraction and give 1.
    return static_cast<float>(buff->buff_value + upgrade->bonus_value + homeBonus) / 1000;
}

int GetManagerUpgradeIdx(int managerIdx) {
    const auto manager = ManagerCards::Row(managerIdx);
    return manager ? manager->manage_grade * UpgradeKeyPerGrade : -1;
}

bool IsSynergyManager(int managerIdx, int facilityIdx) {
    const auto manager = ManagerCards::Row(managerIdx);
    return manager && manager->facility_idx == facilityIdx;
}

Shared<FacilityData> FacilityThatSeats(int managerIdx, int ignoreFacilityIdx) {
    // The first match in the order of `FacilityState` wins. The facility to ignore is compared by
    // its own `FacilityIndex`, not by the key of the map.
    for (const auto& [idx, facility] : CurMode().StageData->FacilityState)
        if (facility->FacilityIndex != ignoreFacilityIdx && Seats(*facility, managerIdx))
            return facility;
    return nullptr;
}

bool IsEquipManager(int managerIdx, int ignoreFacilityIdx) {
    return FacilityThatSeats(managerIdx, ignoreFacilityIdx) != nullptr;
}

bool IsEquipRouletteManager(int managerIdx) {
    const auto roulette = CurMode().StageData->GetFacility(Config::RouletteIdx);
    return roulette && Seats(*roulette, managerIdx);
}

void UnEquipManager(int managerIdx, int ignoreFacilityIdx) {
    // Without this, the search would match a facility that has `NoManager` in a seat and go on to
    // empty that seat.
    if (managerIdx == FacilityData::NoManager)
        return;
    const auto facility = FacilityThatSeats(managerIdx, ignoreFacilityIdx);
    if (!facility)
        return;
    // The facility is known to hold the manager, so this looks for the seat number that
    // `FacilityData::UnEquipManager` needs. It stops at the first match and empties one seat per
    // call.
    for (int seat = 0; seat < Config::Slot_MAX; ++seat)
        if (facility->ManagerProperty(seat).Get() == managerIdx)
            return facility->UnEquipManager(seat);
}

std::string GetManagerGradeText(int grade) {
    constexpr std::array ColorKeys{"CardRank_Normal", "CardRank_Rare", "CardRank_Unique"};
    // Grades count from 1 and the array from 0, so grade 3 takes the key at 2. An unknown grade
    // gets a default colour around an empty text.
    const Color color = grade >= 1 && grade <= Count(ColorKeys) ? Config::GetTextColor(ColorKeys[grade - 1]) : Color{};
    return Colored(Numbered({"str_manager_grade1", "str_manager_grade2", "str_manager_grade3"}, grade), color);
}

std::string GetManagerGradeTextNoColor(int grade) {
    return Numbered({"str_manager_grade01", "str_manager_grade02", "str_manager_grade03"}, grade);
}

std::string GetManagerTypeName(int manager_type) {
    return Numbered({"str_manager_type1", "str_manager_type2", "str_manager_type3", "str_manager_type4"}, manager_type);
}

bool IsPossibleLevelupManager(int managerIdx) {
    const auto owned = CurMode().FindManager(managerIdx);
    if (!owned)
        return false;
    const int level = owned->ManagerLvProperty.Get();
    const auto step = ManagerCards::UpgradeRow(managerIdx, level);
    // `step` is tested first because the cost and the card count are read from it. The row of the
    // present level holds what the next one takes: at level 4 of 5 with 10 cards needed, 10 spare
    // cards are enough and 9 are not.
    return step && level < ManagerCards::Row(managerIdx)->max_level &&
           CheckCost(Config::RewardType::Currency, Config::CurrencyID::Material, step->upgrade_cost) &&
           owned->ManagerCntProperty.Get() >= step->need_card_count;
}

int GetSumManagerLv(int facilityIdx) {
    const auto facility = CurMode().StageData->GetFacility(facilityIdx);
    if (!facility)
        return 0;
    int sum = 0;
    // A seat whose manager has no record adds nothing, so levels 3 and 5 beside an empty seat make
    // 8.
    for (int seat = 0; seat < Config::Slot_MAX; ++seat)
        if (const auto owned = CurMode().FindManager(facility->ManagerProperty(seat).Get()))
            sum += owned->ManagerLvProperty.Get();
    return sum;
}

int GetAllManagerLevel() {
    int sum = 0;
    for (const auto& manager : MainData().ManagerData)
        sum += manager->ManagerLv;
    return sum;
}

} // namespace ProjectUtility
