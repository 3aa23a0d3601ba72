#pragma once

// What facilities are, where they stand and how they grow, and the buffs that act on them.

#include "engine/base/BigInt.h"
#include "game/tables/Table.h"

namespace Kestovan {

/// Work facilities are numbered from here, and the first stage's first work floor has this one. The lodges and the
/// vaults below it share their numbers with the currencies.
constexpr int FirstWorkFacility = 1000;

/// A kind of facility.
struct FacilityBasicData {
    int idx = 0;
    std::string name;
    std::string desc;
    std::string name_slot1;
    std::string name_slot2;
    std::string desc_slot;
    /// A `Config::FacilityType`.
    int facility_type = 0;
    int manage_type = 0;
    /// A factor of the level-1 value; for the start facility, the number of Lumpets itself.
    int value = 0;
    /// A factor of the level-1 upgrade price.
    int cost = 0;
    /// Milliseconds at level 1.
    int production_time = 0;
    /// The buff for two, and for three, of its own managers.
    int synergy_buff_idx_2count = 0;
    int synergy_buff_idx_3count = 0;
    std::string resource_facility_icon;
    std::string resource_facility_slot1_icon;
    std::string resource_facility_slot2_icon;
    /// The mark on the cards of its managers.
    std::string resource_attribute_icon;
    std::string resource_facility_slot1_image;
    std::string resource_facility_slot2_image;
    std::string resource_facility_prefab;
    TABLE_COLUMNS(idx, name, desc, name_slot1, name_slot2, desc_slot, facility_type, manage_type, value, cost,
                  production_time, synergy_buff_idx_2count, synergy_buff_idx_3count, resource_facility_icon,
                  resource_facility_slot1_icon, resource_facility_slot2_icon, resource_attribute_icon,
                  resource_facility_slot1_image, resource_facility_slot2_image, resource_facility_prefab)
};
struct FacilityBasic : Table<FacilityBasicData, &FacilityBasicData::idx> {};

/// One floor of one stage.
struct FacilityStageData {
    int stage = 0;
    /// 0 is the start and 99 the exit.
    int facility_floor = 0;
    int facility_idx = 0;
    /// The facility that must reach `build_condition_level` before this one can be built.
    int build_condition_idx = 0;
    int build_condition_level = 0;
    BigInt build_cost;
    /// Scale the level-1 value and price; 100 is neutral.
    BigInt floor_value_increment;
    BigInt floor_cost_increment;
    /// The summed manager levels that give a second and a third slot.
    int slot_condition_level1 = 0;
    int slot_condition_level2 = 0;
    /// The summed manager ability at which it works by itself.
    int auto_manager_buff_value = 0;
    std::string resource_doll;
    TABLE_COLUMNS(stage, facility_floor, facility_idx, build_condition_idx, build_condition_level, build_cost,
                  floor_value_increment, floor_cost_increment, slot_condition_level1, slot_condition_level2,
                  auto_manager_buff_value, resource_doll)
};
struct FacilityStage : Table<FacilityStageData, &FacilityStageData::stage, &FacilityStageData::facility_floor> {};

/// Floor factors by stage set; `FacilityStage` has taken their place.
struct FacilityFloorData {
    int facility_floor = 0;
    BigInt floor_value_increment;
    BigInt floor_cost_increment;
    int stage = 0;
    TABLE_COLUMNS(facility_floor, floor_value_increment, floor_cost_increment, stage)
};
struct FacilityFloor : Table<FacilityFloorData, &FacilityFloorData::facility_floor, &FacilityFloorData::stage> {};

/// A band of levels of the work and exit facilities. Every step is per mille.
struct FacilityUpgradeData {
    /// The limit that ends the band.
    int level = 0;
    /// The first stage of the stage set.
    int stage = 0;
    int manufacture_value_increment = 0;
    int manufacture_cost_increment = 0;
    int manufacture_speed_decrement = 0;
    int exit_value_increment = 0;
    int exit_cost_increment = 0;
    int exit_speed_decrement = 0;
    /// Multiplies the value once, at the limit.
    int value_grade_bonus = 0;
    int upgrade_reward_button = 0;
    TABLE_COLUMNS(level, stage, manufacture_value_increment, manufacture_cost_increment, manufacture_speed_decrement,
                  exit_value_increment, exit_cost_increment, exit_speed_decrement, value_grade_bonus,
                  upgrade_reward_button)
};
struct FacilityUpgrade : Table<FacilityUpgradeData, &FacilityUpgradeData::level, &FacilityUpgradeData::stage> {};

/// One level of the start facility, as a step from the level before.
struct EnterFacilityUpgradeData {
    int level = 0;
    /// The first stage of the stage set.
    int stage = 0;
    /// Lumpets added.
    int enter_value_increment = 0;
    /// Per mille.
    BigInt enter_cost_increment;
    /// Milliseconds.
    int enter_speed_decrement = 0;
    int upgrade_reward_button = 0;
    TABLE_COLUMNS(level, stage, enter_value_increment, enter_cost_increment, enter_speed_decrement,
                  upgrade_reward_button)
};
struct EnterFacilityUpgrade
    : Table<EnterFacilityUpgradeData, &EnterFacilityUpgradeData::level, &EnterFacilityUpgradeData::stage> {};

/// An effect of a manager, a set of managers or the boost.
struct BuffData {
    int buff_idx = 0;
    std::string buff_name;
    std::string buff_icon;
    /// A `BuffSystem::BuffType`.
    int buff_type = 0;
    /// A `BuffSystem::BuffTarget`.
    int target_type = 0;
    int target_idx = 0;
    /// Per mille, except for a price decrease.
    int buff_value = 0;
    TABLE_COLUMNS(buff_idx, buff_name, buff_icon, buff_type, target_type, target_idx, buff_value)
};
struct Buff : Table<BuffData, &BuffData::buff_idx> {};

} // namespace Kestovan
