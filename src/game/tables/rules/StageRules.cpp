/*
 * Checks the stages and what stands on them: the run of main stages, their cities and worlds, the
 * facilities, the floors and the upgrade bands. StagesRunFromStartToExit takes the floors stage by
 * stage; CheckFloorOrder judges the layout of main stages, and CheckValueGrows does the arithmetic
 * for each floor whose facility exists. Positions matter there, as the first row is taken for the
 * entrance and the last for the exit. Stages from EventStageBase up are exempt from the layout and
 * numbering rules, but not from the checks on single floors.
 */
#include "engine/base/BigInt.h"
#include "game/core/Config.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/IslandTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/rules/ContentCheck.h"

#include <algorithm>

namespace Kestovan {

namespace {

using Config::FacilityType;
using Floors = std::vector<const FacilityStageData*>;

// The exit has this fixed number however many work floors a stage has, so it is kept out of the
// run check.
constexpr int ExitFloor = 99;
// Level steps are in thousandths: 1100 multiplies a value by 1.1.
constexpr int PerMille = 1000;

void CheckFloorOrder(ContentCheck& check, const Floors& floors) {
    // More than two rows means at least one work floor between the ends. The code below relies on
    // this when it reads floors[1] and cuts off the last row.
    const bool hasEnds = floors.size() > 2 && floors.back()->facility_floor == ExitFloor;
    if (!check.Expect(*floors.back(), hasEnds, "a stage is floor 0, floors 1 to n and floor 99"))
        return;
    // The copy without the exit must be numbered 0, 1, 2 and so on; 99 would break the run.
    check.RunsFrom(Floors(floors.begin(), floors.end() - 1), &FacilityStageData::facility_floor, 0);
    for (const FacilityStageData* floor : floors) {
        // The pointers are compared, so the type follows from the row's position and not from its
        // floor number.
        const int type = floor == floors.front()  ? FacilityType::Enter
                         : floor == floors.back() ? FacilityType::Exit
                                                  : FacilityType::Manufacture;
        if (const auto facility = check.Get<FacilityBasic>().GetData(floor->facility_idx))
            check.Expect(*floor, facility->facility_type == type, "this floor takes another type of facility");
    }
    // Four rows are the entrance, two work floors and the exit.
    if (floors.front()->stage == 1)
        check.Expect(*floors[1], floors.size() == 4 && floors[1]->facility_idx == FirstWorkFacility,
                     "stage 1 has two work floors, the first with facility 1000");
}

/// Every level step is cut to a whole number, so a value that starts too small never grows.
void CheckValueGrows(ContentCheck& check, const FacilityStageData& floor, const FacilityBasicData& facility) {
    const FacilityUpgrade& bands = check.Get<FacilityUpgrade>();
    // A stage need not have bands of its own: StageSetOf gives the stage whose set applies to it.
    const auto set = bands.Where(&FacilityUpgradeData::stage, bands.StageSetOf(floor.stage));
    const bool isExit = facility.facility_type == FacilityType::Exit;
    // The empty test guards the front() calls below. Entrances and the roulette have no value to
    // check here.
    if (set.empty() || (!isExit && facility.facility_type != FacilityType::Manufacture))
        return;
    // Multiplying before dividing keeps the fraction as long as possible: an increment of 150 and
    // a value of 7 give 1050 / 100 = 10.
    const BigInt value = floor.floor_value_increment * facility.value / 100;
    const int step = isExit ? set.front()->exit_value_increment : set.front()->manufacture_value_increment;
    // With a step of 1100, a value of 9 gives 9900 / 1000 = 9 and fails, while 10 gives 11 and
    // passes. Only the step of the first band is tried.
    check.Expect(floor, value * step / PerMille > value, "the level-1 value is too small for a level step to raise it");
}

} // namespace

CONTENT_RULE(StagesRunFromOne) {
    const auto mainStages = check.Get<StageSet>().Where([](const auto& row) { return row.stage < EventStageBase; });
    check.RunsFrom(mainStages, &StageSetData::stage, 1);
    // Spare cities are allowed. An empty city table is passed over because back() needs a row to
    // report on.
    if (const auto& cities = check.Rows<CityList>(); !cities.empty())
        check.Expect(cities.back(), cities.size() >= mainStages.size(), "there is a city for every stage");
    for (const StageSetData& stage : check.Rows<StageSet>()) {
        check.Template(stage, stage.scene_path);
        check.RefersToGroup<FacilityStage>(stage, &FacilityStageData::stage, stage.stage);
    }
}

CONTENT_RULE(CitiesAndWorldsAreComplete) {
    check.RunsFrom<CityList>(&CityListData::idx, 1);
    for (const CityListData& city : check.Rows<CityList>()) {
        check.Text(city, city.city_name);
        check.Text(city, city.city_desc);
        check.Sprite(city, {"Dynamic"}, city.resource_icon);
        check.Sprite(city, {"History"}, city.flat_flag_icon);
        check.Sprite(city, {"StageReward"}, city.reward_icon_0);
        check.Colour(city, city.stage_bg_color);
        check.Template(city, city.stage_deco);
        check.Refers<IslandSector>(city, city.sector);
        // The city's island column serves as the index of its conversation, which may span several
        // rows.
        check.RefersToGroup<Conversation>(city, &ConversationData::idx, city.island);
        check.Reward(city, city.clear_reward_type, city.clear_reward_idx);
        // This works one way only: a later city in sector 1 raises no finding.
        if (city.idx <= 2)
            check.Expect(city, city.sector == 1, "sector 1 holds cities 1 and 2");
        if (city.idx == 1)
            check.Expect(city, city.clear_reward_type == Config::RewardType::Monument && city.clear_reward_idx == 1,
                         "city 1's reward is monument 1");
    }
    check.RunsFrom<World>(&WorldData::world, 1);
    for (const WorldData& world : check.Rows<World>()) {
        check.Text(world, world.name);
        check.Reward(world, world.reward_type, world.reward_idx);
    }
}

CONTENT_RULE(FacilitiesAreComplete) {
    for (const FacilityBasicData& facility : check.Rows<FacilityBasic>()) {
        check.Expect(facility, facility.idx > 0, "0 and below are no facility's index");
        check.Expect(facility,
                     facility.facility_type >= FacilityType::Enter && facility.facility_type <= FacilityType::Gacha,
                     "this is not a FacilityType");
        // Comparing the two tests with == demands both directions: the roulette's index must have
        // the Gacha type, and no other facility may have it.
        check.Expect(facility, (facility.idx == Config::RouletteIdx) == (facility.facility_type == FacilityType::Gacha),
                     "the roulette is facility 100000");
        check.Expect(facility, facility.production_time > 0, "production takes time");
        check.Text(facility, facility.name);
        check.Text(facility, facility.desc);
        check.OptionalSprite(facility, {"Dynamic"}, facility.resource_facility_icon);
        check.OptionalSprite(facility, {"Dynamic"}, facility.resource_attribute_icon);
        check.Template(facility, facility.resource_facility_prefab);
    }
}

CONTENT_RULE(StagesRunFromStartToExit) {
    for (const auto& [stage, floors] : check.Groups<FacilityStage>(&FacilityStageData::stage)) {
        check.Refers<StageSet>(*floors.front(), stage);
        if (stage < EventStageBase)
            CheckFloorOrder(check, floors);
        // Holds the facilities of the floors already passed, so it grows as the loop goes up the
        // stage.
        std::set<int> above;
        for (const FacilityStageData* floor : floors) {
            // Floors 0 and 1 and the exit are not held to a build condition.
            const bool isBuilt = floor->facility_floor > 1 && floor->facility_floor != ExitFloor;
            // On a stage with floors 0 to 3 and 99, floor 2 may wait for the facility of floor 0,
            // 1 or 99, but not for that of floor 3. This has to run before the insert below, or a
            // floor could wait for itself.
            if (isBuilt && floor->build_condition_idx > 0)
                check.Expect(*floor,
                             above.contains(floor->build_condition_idx) ||
                                 floor->build_condition_idx == floors.back()->facility_idx,
                             "a floor waits for a facility that is open before it");
            // The insert does two jobs: it records the facility for the floors that follow, and
            // its second member is false when the facility was there already.
            check.Expect(*floor, above.insert(floor->facility_idx).second, "a facility stands once on a stage");
            // Equal levels are accepted, so both slots may open together.
            check.Expect(*floor, floor->slot_condition_level1 <= floor->slot_condition_level2,
                         "the third slot comes no sooner than the second");
            if (const auto facility = check.Refers<FacilityBasic>(*floor, floor->facility_idx))
                CheckValueGrows(check, *floor, *facility);
        }
    }
}

CONTENT_RULE(UpgradeBandsAscend) {
    check.StageSetsAscend<FacilityUpgrade>();
    for (const auto& [stage, bands] : check.Groups<FacilityUpgrade>(&FacilityUpgradeData::stage)) {
        // The sort test lets equal neighbours through: 10, 25, 25 passes and 25, 10 fails.
        check.Expect(*bands.front(), std::ranges::is_sorted(bands, {}, &FacilityUpgradeData::level),
                     "the limits of a stage set ascend");
        for (const FacilityUpgradeData* band : bands)
            check.Expect(*band, band->value_grade_bonus > 0 && band->value_grade_bonus % PerMille == 0,
                         "value_grade_bonus is whole thousands");
        // Each stage set in FacilityUpgrade needs entrance levels under the same stage number.
        check.RefersToGroup<EnterFacilityUpgrade>(*bands.front(), &EnterFacilityUpgradeData::stage, stage);
    }
    for (const auto& [stage, levels] : check.Groups<EnterFacilityUpgrade>(&EnterFacilityUpgradeData::stage))
        check.RunsFrom(levels, &EnterFacilityUpgradeData::level, 1);
}

} // namespace Kestovan
