#pragma once

// The frame of the main game: its stages, and the cities and worlds they are played in.

#include "game/tables/Table.h"

namespace Kestovan {

/// Main stages lie below it and count from 1; an event stage is this plus the event's own stage number, so the first
/// is 10001.
constexpr int EventStageBase = 10000;

/// One stage. Event stages are `EventStageBase` and above.
struct StageSetData {
    int stage = 0;
    /// Scales every upgrade price of the stage; 100 is neutral.
    int stage_cost_increment = 0;
    /// How many quest rewards clear the stage.
    int quest_clear_count = 0;
    int quest_guide_type = 0;
    /// The template of the stage object.
    std::string scene_path;
    TABLE_COLUMNS(stage, stage_cost_increment, quest_clear_count, quest_guide_type, scene_path)
};
struct StageSet : Table<StageSetData, &StageSetData::stage> {};

/// A city: the setting of one stage and the reward for clearing it.
struct CityListData {
    int idx = 0;
    /// Cities of one group are offered together.
    int nation_group = 0;
    std::string city_name;
    std::string city_desc;
    /// The island sector that must be open.
    int sector = 0;
    /// The flag.
    std::string resource_icon;
    std::string flat_flag_icon;
    std::string reward_icon_0;
    std::string stage_bg_color;
    /// The template that decorates the city's snapshot.
    std::string stage_deco;
    int intro = 0;
    int end = 0;
    /// The conversation whose balloon announces the city's monument.
    int island = 0;
    std::string script_npc;
    int clear_reward_type = 0;
    int clear_reward_idx = 0;
    int clear_reward_value = 0;
    TABLE_COLUMNS(idx, nation_group, city_name, city_desc, sector, resource_icon, flat_flag_icon, reward_icon_0,
                  stage_bg_color, stage_deco, intro, end, island, script_npc, clear_reward_type, clear_reward_idx,
                  clear_reward_value)
};
struct CityList : Table<CityListData, &CityListData::idx> {};

/// A page of ten stages on the world map.
struct WorldData {
    int world = 0;
    std::string name;
    int reward_type = 0;
    int reward_idx = 0;
    int reward_value = 0;
    TABLE_COLUMNS(world, name, reward_type, reward_idx, reward_value)
};
struct World : Table<WorldData, &WorldData::world> {};

} // namespace Kestovan
