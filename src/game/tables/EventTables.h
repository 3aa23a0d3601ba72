#pragma once

// Timed events: their schedule, stages, roulette, missions and pass.

#include "engine/base/BigInt.h"
#include "game/tables/Table.h"

namespace Kestovan {

/// When an event runs.
struct EventDateData {
    int idx = 0;
    std::string name;
    std::string start_time;
    std::string end_time;
    int stage_idx = 0;
    int event_reward_idx = 0;
    TABLE_COLUMNS(idx, name, start_time, end_time, stage_idx, event_reward_idx)
};
struct EventDate : Table<EventDateData, &EventDateData::idx> {};

/// The look of an event stage.
struct EventStageData {
    int idx = 0;
    std::string city_name;
    std::string city_desc;
    std::string stage_bg_color;
    std::string stage_deco;
    std::string stage_icon;
    std::string loading_icon;
    TABLE_COLUMNS(idx, city_name, city_desc, stage_bg_color, stage_deco, stage_icon, loading_icon)
};
struct EventStage : Table<EventStageData, &EventStageData::idx> {};

/// One level of the roulette facility.
struct EventGachaData {
    int level = 0;
    BigInt value;
    BigInt upgrade_cost;
    /// Seconds.
    int time = 0;
    int auto_manager_buff_value = 0;
    BigInt gacha_cost;
    /// Per mille, for every spin already run.
    int gacha_cost_increment = 0;
    int random_idx = 0;
    /// The gems that a spin costs instead.
    int gacha_mana_cost = 0;
    int gold_random_idx = 0;
    TABLE_COLUMNS(level, value, upgrade_cost, time, auto_manager_buff_value, gacha_cost, gacha_cost_increment,
                  random_idx, gacha_mana_cost, gold_random_idx)
};
struct EventGacha : Table<EventGachaData, &EventGachaData::level> {};

/// One weighted entry of a roulette draw.
struct EventGachaRandomData {
    int idx = 0;
    int order = 0;
    int reward_type = 0;
    int reward_idx = 0;
    BigInt reward_value;
    int ratio = 0;
    int jackpot_grade = 0;
    TABLE_COLUMNS(idx, order, reward_type, reward_idx, reward_value, ratio, jackpot_grade)
};
struct EventGachaRandom : Table<EventGachaRandomData, &EventGachaRandomData::idx, &EventGachaRandomData::order> {};

/// One level of an event's mission.
struct EventMissionData {
    int stage_idx = 0;
    int order = 0;
    BigInt value;
    int get_lumpet_popup = 0;
    TABLE_COLUMNS(stage_idx, order, value, get_lumpet_popup)
};
struct EventMission : Table<EventMissionData, &EventMissionData::stage_idx, &EventMissionData::order> {};

/// The normal and premium rewards of one level of a pass.
struct EventRewardData {
    int idx = 0;
    int order = 0;
    int reward_type = 0;
    int reward_idx = 0;
    int reward_value = 0;
    int premium_reward_type = 0;
    int premium_reward_idx = 0;
    int premium_reward_value = 0;
    TABLE_COLUMNS(idx, order, reward_type, reward_idx, reward_value, premium_reward_type, premium_reward_idx,
                  premium_reward_value)
};
struct EventReward : Table<EventRewardData, &EventRewardData::idx, &EventRewardData::order> {};

/// The bonus for buying the premium pass; only row 1 is read.
struct EventPassRewardData {
    int type = 0;
    std::string name;
    std::string desc;
    std::vector<int> reward_type;
    std::vector<int> reward_idx;
    std::vector<int> reward_value;
    TABLE_COLUMNS(type, name, desc, reward_type, reward_idx, reward_value)
};
struct EventPassReward : Table<EventPassRewardData, &EventPassRewardData::type> {};

/// The manager ability at which an event facility works by itself.
struct EventAutoData {
    /// A `Config::FacilityType`.
    int type = 0;
    int level = 0;
    int auto_manager_buff_value = 0;
    TABLE_COLUMNS(type, level, auto_manager_buff_value)
};
struct EventAuto : Table<EventAutoData, &EventAutoData::type, &EventAutoData::level> {};

} // namespace Kestovan
