/*
 * Works out value, price and time for each level of a stage's facilities and answers queries from
 * the result. `CalculateUpgradeTable` makes level 1 of each facility from the tables, then
 * `StartLevels` or `BandedLevels` derives the later levels one from another. The results lie in an
 * `UpgradeCache` component on the root node, which `GetUpgradeData`, `GetMaxLevel` and
 * `GetMaxUpgradePrice` read. So the calculation has to run before those queries and again when the
 * stage changes. `GetLimitLevel` goes to the tables directly and does not need the cache.
 */
#include "game/stage/FacilityUpgradeExtention.h"

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/tables/EventTables.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

#include <map>

namespace Kestovan::FacilityUpgradeExtention {

namespace {

using Level = FacilityUpgradeAlreadyData;
using Levels = std::map<int, Shared<const Level>>;

constexpr int PerMille = 1000;
constexpr float MillisecondsPerSecond = 1000;
/// The floor, stage and power factors are each neutral at this.
constexpr int Neutral = 100;

/// What one level adds to the one before, per mille.
struct Step {
    // Value and cost are whole factors, so 1000 leaves them unchanged and 1070 adds 7%. Speed is
    // the share taken off the time, so there 0 is neutral.
    int value = 0;
    int cost = 0;
    int speed = 0;
};

/// The levels of the current stage's facilities. It hangs on the root, so it ends with the run.
struct UpgradeCache : Component {
    /// By facility index.
    std::map<int, Levels> cachedFacilityUpgradeDatas;
    int MaxLevel = 0;
    int EnterMaxLevel = 0;
};

// Created on first use, so a query before any calculation finds an empty cache rather than none.
UpgradeCache& Cache() {
    Node& root = GameRoot::Instance().GetNode();
    const auto cache = root.GetComponent<UpgradeCache>();
    return cache ? *cache : *root.AddComponent<UpgradeCache>();
}

void Store(Levels& levels, const Level& level) {
    // Stores a copy, which lets the callers go on changing their own `level` as a running total.
    levels[level.level] = std::make_shared<const Level>(level);
}

Step StepOf(const FacilityUpgradeData& band, int facilityType) {
    if (facilityType == Config::FacilityType::Manufacture)
        return {band.manufacture_value_increment, band.manufacture_cost_increment, band.manufacture_speed_decrement};
    if (facilityType == Config::FacilityType::Exit)
        return {band.exit_value_increment, band.exit_cost_increment, band.exit_speed_decrement};
    return {};
}

void Raise(Level& level, const Step& step) {
    ++level.level;
    // The cut result feeds the next level, so the steps cannot be merged into one power: at 1070,
    // 105 gives 112 and then 119, while 105 * 1.07 * 1.07 would give 120.
    level.ObjectValue = level.ObjectValue * step.value / PerMille;
    level.UpgradePrice = level.UpgradePrice * step.cost / PerMille;
    level.ProductTime -= static_cast<float>(step.speed) / PerMille * level.ProductTime;
}

Levels StartLevels(Level level) {
    Levels levels;
    // Reset first, or the maximum of a longer earlier stage would survive the `max` below.
    Cache().EnterMaxLevel = 0;
    const auto rows =
        Tables::GetTable<EnterFacilityUpgrade>()->Where(&EnterFacilityUpgradeData::stage, GetStageByGameType());
    // Each row builds on the sums so far, so the rows must come in level order. The base values
    // are not stored by themselves: the first row's step is already in the first entry. Value
    // grows by addition here and time shrinks by fixed milliseconds, unlike in `Raise`.
    for (const EnterFacilityUpgradeData* row : rows) {
        level.level = row->level;
        level.ObjectValue += row->enter_value_increment;
        level.UpgradePrice = level.UpgradePrice * row->enter_cost_increment / PerMille;
        level.ProductTime -= static_cast<float>(row->enter_speed_decrement) / MillisecondsPerSecond;
        Store(levels, level);
        Cache().EnterMaxLevel = std::max(Cache().EnterMaxLevel, row->level);
    }
    return levels;
}

/// A grade level takes the bonus of the band that it ends and the step of the band that it starts.
Levels BandedLevels(Level level, int facilityType) {
    Levels levels;
    Store(levels, level);
    const auto bands = GetListByGameType();
    if (bands.empty())
        return levels;

    for (const FacilityUpgradeData* band : bands) {
        // With bands at 10 and 25, the first pass makes levels 2 to 9 with the step of band 10,
        // and the second makes 10 to 24 with the step of band 25.
        while (level.level + 1 < band->level) {
            Raise(level, StepOf(*band, facilityType));
            Store(levels, level);
        }
        // Changes only the running total: level 9 is already stored without the bonus, which first
        // shows in level 10.
        level.ObjectValue = level.ObjectValue * band->value_grade_bonus / PerMille;
    }

    // The top level starts no band, and takes the last band's value step twice instead.
    const Step last = StepOf(*bands.back(), facilityType);
    Raise(level, last);
    level.ObjectValue = level.ObjectValue * last.value / PerMille;
    level.level = Cache().MaxLevel = bands.back()->level;
    Store(levels, level);
    return levels;
}

BigInt FirstValue(const FacilityStageData& floor, const FacilityBasicData& facility) {
    if (facility.facility_type == Config::FacilityType::Enter)
        return facility.value;
    if (facility.facility_type == Config::FacilityType::Exit)
        return floor.floor_value_increment * facility.value / Neutral;
    const auto power = UserData().GetCurrentLumpetPowerData();
    // Multiplies everything before the one division, so that only one remainder is lost: 150 * 20
    // * 200 / 10000 = 60. Without power data one `Neutral` cancels the other.
    return floor.floor_value_increment * facility.value * (power ? power->value_increment : Neutral) /
           (Neutral * Neutral);
}

Levels RouletteLevels() {
    Levels levels;
    for (const EventGachaData& row : Tables::GetTable<EventGacha>()->DataList())
        Store(levels, {row.level, 0, 0, static_cast<float>(row.time)});
    return levels;
}

} // namespace

void CalculateUpgradeTable(int stageIdx) {
    auto& facilities = Cache().cachedFacilityUpgradeDatas;
    // Facilities that the new stage lacks must not linger. Levels already handed out stay alive,
    // as their holders share them.
    facilities.clear();

    const auto stage = Tables::GetTable<StageSet>()->GetData(stageIdx);
    for (const FacilityStageData* floor :
         Tables::GetTable<FacilityStage>()->Where(&FacilityStageData::stage, stageIdx)) {
        const auto facility = Tables::GetTable<FacilityBasic>()->GetData(floor->facility_idx);
        if (!facility)
            continue;
        // The floor's and the stage's cost factors are both hundredths, hence the double division:
        // 120 * 50 * 300 / 10000 = 180.
        const Level first{
            .level = 1,
            .ObjectValue = FirstValue(*floor, *facility),
            .UpgradePrice =
                floor->floor_cost_increment * facility->cost * stage->stage_cost_increment / (Neutral * Neutral),
            .ProductTime = static_cast<float>(facility->production_time) / MillisecondsPerSecond,
        };
        const bool isStart = facility->facility_type == Config::FacilityType::Enter;
        facilities[floor->facility_idx] = isStart ? StartLevels(first) : BandedLevels(first, facility->facility_type);
    }

    if (GameRoot::Instance().CurGameType() == GameType::Event)
        facilities[Config::RouletteIdx] = RouletteLevels();
}

Shared<const FacilityUpgradeAlreadyData> GetUpgradeData(int facilityIdx, int level) {
    const auto& facilities = Cache().cachedFacilityUpgradeDatas;
    const auto levels = facilities.find(facilityIdx);
    if (levels == facilities.end())
        return nullptr;
    const auto found = levels->second.find(level);
    return found == levels->second.end() ? nullptr : found->second;
}

int GetMaxLevel(int facilityIdx) {
    const auto facility = Tables::GetTable<FacilityBasic>()->GetData(facilityIdx);
    // Whatever is not a start facility, even an index without a table row, gets the one maximum
    // that the banded facilities share.
    return facility && facility->facility_type == Config::FacilityType::Enter ? Cache().EnterMaxLevel
                                                                              : Cache().MaxLevel;
}

BigInt GetMaxUpgradePrice(int facilityIdx, int level, const BigInt& curMoney, int limitLv, int& increaseLv) {
    increaseLv = level;
    const auto first = GetUpgradeData(facilityIdx, level);
    if (!first)
        return 0;

    BigInt sum = first->UpgradePrice;
    BigInt price = sum;
    // `sum` runs one step ahead of `price`. At level 5 with prices 100, 110 and 120 and 250 in
    // hand, it goes 100, 210, 330 and stops; `price` is then 210 and `increaseLv` 7.
    while (sum < curMoney && increaseLv < limitLv) {
        const auto next = GetUpgradeData(facilityIdx, increaseLv + 1);
        if (!next)
            break;
        ++increaseLv;
        price = sum;
        sum += next->UpgradePrice;
    }
    // When the loop never advances, the answer is still one level up at its full price, even if
    // the money falls short.
    increaseLv = std::max(increaseLv, level + 1);
    return price;
}

void GetLimitLevel(int curLv, int& preLimitValue, int& limitValue) {
    preLimitValue = 0;
    limitValue = 1;
    for (const FacilityUpgradeData* band : GetListByGameType()) {
        // Takes the first band above, so the rows must ascend. With bands at 10, 25 and 50, level
        // 10 gives 10 and 25, and level 50 gives 50 and 1.
        if (band->level > curLv) {
            limitValue = band->level;
            return;
        }
        preLimitValue = band->level;
    }
}

int GetStageByGameType() {
    return Tables::GetTable<FacilityUpgrade>()->StageSetOf(CurMode().StageData->StageIdx);
}

std::vector<const FacilityUpgradeData*> GetListByGameType() {
    return Tables::GetTable<FacilityUpgrade>()->Where(&FacilityUpgradeData::stage, GetStageByGameType());
}

} // namespace Kestovan::FacilityUpgradeExtention
