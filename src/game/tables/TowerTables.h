#pragma once

// The tower: its stages, bosses, skills and shop. Lists of one row run in parallel, and times are seconds.

#include "game/tables/Table.h"

namespace Kestovan {

/// One battle.
struct TowerStageData {
    /// The floor.
    int stage = 0;
    int stage_order = 0;
    /// What the player's records know it by.
    int idx = 0;
    int stage_clear_time = 0;
    /// One `TowerCondition` for each star.
    std::vector<int> stage_clear_condition;
    std::vector<int> condition_value;
    int monster_idx = 0;
    int monster_lv = 0;
    std::string bg_color;
    std::vector<int> first_reward_type;
    std::vector<int> first_reward_idx;
    std::vector<int> first_reward_value;
    std::vector<int> reward_type;
    std::vector<int> reward_idx;
    std::vector<int> reward_value;
    /// The recommended power, in hundredths.
    int need_power = 0;
    TABLE_COLUMNS(stage, stage_order, idx, stage_clear_time, stage_clear_condition, condition_value, monster_idx,
                  monster_lv, bg_color, first_reward_type, first_reward_idx, first_reward_value, reward_type,
                  reward_idx, reward_value, need_power)
};
struct TowerStage : Table<TowerStageData, &TowerStageData::stage, &TowerStageData::stage_order> {};

/// What a battle must have done for a star; any other number is never met.
enum class TowerConditionType {
    None = 0,
    /// Any win.
    JustWin = 1,
    /// At least the value of seconds left.
    RemainTime = 2,
    /// At least the value of Lumpets of that battle type in the team.
    SissorCount = 3,
    RockCount = 4,
    PaperCount = 5,
    Perfect = 6,
};

/// A way to earn a star.
struct TowerConditionData {
    int idx = 0;
    std::string desc;
    /// A `TowerConditionType`.
    int condition_type = 0;
    TABLE_COLUMNS(idx, desc, condition_type)
};
struct TowerCondition : Table<TowerConditionData, &TowerConditionData::idx> {};

/// The reward for the stars of a floor.
struct TowerFloorRewardData {
    int idx = 0;
    std::vector<int> reward_type;
    std::vector<int> reward_idx;
    std::vector<int> reward_value;
    TABLE_COLUMNS(idx, reward_type, reward_idx, reward_value)
};
struct TowerFloorReward : Table<TowerFloorRewardData, &TowerFloorRewardData::idx> {};

/// A boss.
struct TowerMonsterData {
    int idx = 0;
    std::string name;
    std::string icon;
    std::string resource;
    /// Its picture below half of its hit points.
    std::string resource_phase;
    std::string resource_die;
    int hp = 0;
    /// For each level above 1.
    int hp_inc = 0;
    int monster_grade = 0;
    /// Its battle type, a `Config::Rps`.
    int type = 0;
    std::vector<int> skill_idx;
    /// The percentages of hit points below which it uses its next skill.
    std::vector<int> condition;
    std::string skill_casting_text;
    std::string debuff_fail_text;
    std::string debuff_success_text;
    TABLE_COLUMNS(idx, name, icon, resource, resource_phase, resource_die, hp, hp_inc, monster_grade, type, skill_idx,
                  condition, skill_casting_text, debuff_fail_text, debuff_success_text)
};
struct TowerMonster : Table<TowerMonsterData, &TowerMonsterData::idx> {};

/// An attack of a boss that the player must answer.
struct TowerMonsterSkillData {
    int idx = 0;
    std::string name;
    int type = 0;
    /// How many targets it places.
    int number = 0;
    int time = 0;
    int type_value = 0;
    /// The `TowerSkill` laid on a failure.
    int debuff = 0;
    int immediately = 0;
    std::string info_text;
    TABLE_COLUMNS(idx, name, type, number, time, type_value, debuff, immediately, info_text)
};
struct TowerMonsterSkill : Table<TowerMonsterSkillData, &TowerMonsterSkillData::idx> {};

/// The swing of a balance attack: its start, its limits and the angle that succeeds.
struct TowerMonsterBallanceSkillData {
    int idx = 0;
    float angularSpeedTheta = 0;
    float angularAccelTheta = 0;
    float maxAngle = 0;
    float maxAngularSpeed = 0;
    float maxAngularAccel = 0;
    float firstAngle = 0;
    float firstAngularSpeed = 0;
    float firstAngularAccel = 0;
    float successAngle = 0;
    TABLE_COLUMNS(idx, angularSpeedTheta, angularAccelTheta, maxAngle, maxAngularSpeed, maxAngularAccel, firstAngle,
                  firstAngularSpeed, firstAngularAccel, successAngle)
};
struct TowerMonsterBallanceSkill : Table<TowerMonsterBallanceSkillData, &TowerMonsterBallanceSkillData::idx> {};

/// Whom a tower skill's effect falls on.
enum class TowerSkillTarget {
    None = 0,
    Sissor = 1,
    Rock = 2,
    Paper = 3,
    MySelf = 4,
    All = 5,
    RandomOne = 6,
    SkillResult = 7,
    RandomAll = 8,
    RandomTwo = 9,
};

/// What a tower skill's effect does.
enum class TowerSkillType {
    None = 0,
    LumpetPower = 1,
    LimitTime = 2,
    CoolTime = 3,
    Monster = 4,
    Absorb = 5,
    CoolTimeStop = 106,
    UseSkillStop = 107,
    WorkStop = 108,
    AllStop = 109,
    AllStop2 = 110,
};

/// A Lumpet's tower skill or a boss's debuff.
struct TowerSkillData {
    int idx = 0;
    std::string name;
    std::string desc;
    std::string in_game_text;
    /// Above 0 it is used once a battle.
    int instant_type = 0;
    /// `TowerSkillType`s, each with a `TowerSkillTarget` and an argument.
    std::vector<int> skill_effect_type;
    std::vector<int> target_type;
    int cooltime = 0;
    int duration = 0;
    std::vector<int> args;
    TABLE_COLUMNS(idx, name, desc, in_game_text, instant_type, skill_effect_type, target_type, cooltime, duration, args)
};
struct TowerSkill : Table<TowerSkillData, &TowerSkillData::idx> {};

/// A product of the tower's shop.
struct TowerShopData {
    int group_id = 0;
    int order = 0;
    int reward_type = 0;
    int reward_idx = 0;
    int reward_value = 0;
    int cost_type = 0;
    int cost_idx = 0;
    int cost_value = 0;
    /// Purchases in one period; below 0 is unlimited.
    int limit = 0;
    TABLE_COLUMNS(group_id, order, reward_type, reward_idx, reward_value, cost_type, cost_idx, cost_value, limit)
};
struct TowerShop : Table<TowerShopData, &TowerShopData::group_id, &TowerShopData::order> {};

/// The period in which one group of products is on sale.
struct TowerShopDateData {
    int idx = 0;
    int group_id = 0;
    std::string start_time;
    std::string end_time;
    TABLE_COLUMNS(idx, group_id, start_time, end_time)
};
struct TowerShopDate : Table<TowerShopDateData, &TowerShopDateData::idx> {};

/// One weighted entry of a capsule's draw.
struct TowerGachaData {
    int idx = 0;
    int group = 0;
    std::string name;
    int reward_type = 0;
    int reward_idx = 0;
    int reward_value = 0;
    int probability = 0;
    TABLE_COLUMNS(idx, group, name, reward_type, reward_idx, reward_value, probability)
};
struct TowerGacha : Table<TowerGachaData, &TowerGachaData::idx> {};

} // namespace Kestovan
