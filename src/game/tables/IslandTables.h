#pragma once

// The island's monuments, the CEO house and the sectors. Times are seconds.

#include "engine/base/BigInt.h"
#include "game/tables/Table.h"

namespace Kestovan {

/// A monument and its base figures. 9999 is the CEO house.
struct MonumentListData {
    int building_idx = 0;
    std::string name;
    std::string desc;
    /// A `MonumentType`.
    int monument_type = 0;
    int reward_type = 0;
    int reward_id = 0;
    BigInt reward_value;
    /// The most that piles up.
    BigInt reward_max_value;
    int produce_time = 0;
    std::string resource_icon;
    std::string resource_img;
    int cost_type = 0;
    int cost_id = 0;
    BigInt cost_value;
    int max_level = 0;
    /// The levels that one advert adds.
    int ads_levelup = 0;
    TABLE_COLUMNS(building_idx, name, desc, monument_type, reward_type, reward_id, reward_value, reward_max_value,
                  produce_time, resource_icon, resource_img, cost_type, cost_id, cost_value, max_level, ads_levelup)
};
struct MonumentList : Table<MonumentListData, &MonumentListData::building_idx> {};

/// A band of monument levels. Every step is per mille.
struct MonumentUpgradeData {
    /// The first level beyond the band.
    int level = 0;
    int cost_value_increment = 0;
    int produce_time_value_decrement = 0;
    int value_increment = 0;
    int value_max_increment = 0;
    TABLE_COLUMNS(level, cost_value_increment, produce_time_value_decrement, value_increment, value_max_increment)
};
struct MonumentUpgrade : Table<MonumentUpgradeData, &MonumentUpgradeData::level> {};

/// One level of an event monument.
struct MonumentEventData {
    int building_idx = 0;
    int level = 0;
    int need_card_count = 0;
    int reward_type = 0;
    int reward_id = 0;
    int reward_value = 0;
    int reward_max_value = 0;
    int produce_time = 0;
    TABLE_COLUMNS(building_idx, level, need_card_count, reward_type, reward_id, reward_value, reward_max_value,
                  produce_time)
};
struct MonumentEvent : Table<MonumentEventData, &MonumentEventData::building_idx, &MonumentEventData::level> {};

/// One level of the CEO house: what it pays, and the cost of going on from it.
struct CeoHouseData {
    int level = 0;
    int reward_type = 0;
    int reward_id = 0;
    int reward_value = 0;
    int reward_max_value = 0;
    int cost_type = 0;
    int cost_id = 0;
    BigInt cost_value;
    int produce_time = 0;
    TABLE_COLUMNS(level, reward_type, reward_id, reward_value, reward_max_value, cost_type, cost_id, cost_value,
                  produce_time)
};
struct CeoHouse : Table<CeoHouseData, &CeoHouseData::level> {};

/// A piece of the island and what opens it.
struct IslandSectorData {
    int sector = 0;
    std::string name;
    /// 1 counts all monument levels, 2 monuments, 3 the level of monument `unlock_type_id`.
    int unlock_type = 0;
    int unlock_type_id = 0;
    int unlock_type_value = 0;
    TABLE_COLUMNS(sector, name, unlock_type, unlock_type_id, unlock_type_value)
};
struct IslandSector : Table<IslandSectorData, &IslandSectorData::sector> {};

} // namespace Kestovan
