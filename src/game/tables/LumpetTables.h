#pragma once

// The Lumpets, their skills and levels, the slots that house them and the shop that hires them.

#include "engine/base/BigInt.h"
#include "game/tables/Table.h"

namespace Kestovan {

/// A kind of Lumpet. 99999 is reserved: every list and draw skips it.
struct LumpetBasicData {
    int idx = 0;
    std::string name;
    int max_level = 0;
    /// Its tower battle type, a `Config::Rps`.
    int lumpet_type = 0;
    int lumpet_grade = 0;
    std::string icon;
    std::string lumpit_prefab;
    /// 10000 is a factor of one.
    int move_speed = 0;
    /// 1000 is a factor of one.
    int slot_speed = 0;
    /// The earnings bonus at level 1, per mille.
    int value_additive = 0;
    /// The active skill; 0 or less is none.
    int lumpet_skill = 0;
    int lumpet_value_skill = 0;
    int lumpet_move_skill = 0;
    int lumpet_slot_skill = 0;
    /// 0 or less is none.
    int tower_skill = 0;
    TABLE_COLUMNS(idx, name, max_level, lumpet_type, lumpet_grade, icon, lumpit_prefab, move_speed, slot_speed,
                  value_additive, lumpet_skill, lumpet_value_skill, lumpet_move_skill, lumpet_slot_skill, tower_skill)
};
struct LumpetBasic : Table<LumpetBasicData, &LumpetBasicData::idx> {};

/// An active or passive skill.
struct LumpetSkillData {
    int idx = 0;
    std::string name;
    std::string desc;
    /// What the Lumpet says when the skill fires.
    std::string in_game_text;
    std::string in_game_icon;
    std::string icon_up;
    /// A `SkillType`.
    int type = 0;
    /// A `SkillTrigger`.
    int trigger_type = 0;
    /// Per mille.
    int probability = 0;
    int duration = 0;
    std::vector<int> args;
    /// The `LumpetStat` that it raises by `inc_value` a level; -1 for an active skill.
    int follow_stat_type = 0;
    int inc_value = 0;
    TABLE_COLUMNS(idx, name, desc, in_game_text, in_game_icon, icon_up, type, trigger_type, probability, duration, args,
                  follow_stat_type, inc_value)
};
struct LumpetSkill : Table<LumpetSkillData, &LumpetSkillData::idx> {};

/// One level of a grade: its skill levels, and the cost of going on from it.
struct LumpetUpgradeData {
    int grade = 0;
    int level = 0;
    int lv_exp_cost_type = 0;
    int lv_exp_cost_idx = 0;
    int lv_exp_cost_value = 0;
    int event_lv_exp_cost_type = 0;
    int event_lv_exp_cost_idx = 0;
    int event_lv_exp_cost_value = 0;
    /// The level of the walking skill.
    int passive_skill_2_lv = 0;
    /// The level of the working skill.
    int passive_skill_3_lv = 0;
    int active_skill_lv = 0;
    TABLE_COLUMNS(grade, level, lv_exp_cost_type, lv_exp_cost_idx, lv_exp_cost_value, event_lv_exp_cost_type,
                  event_lv_exp_cost_idx, event_lv_exp_cost_value, passive_skill_2_lv, passive_skill_3_lv,
                  active_skill_lv)
};
struct LumpetUpgrade : Table<LumpetUpgradeData, &LumpetUpgradeData::grade, &LumpetUpgradeData::level> {};

/// A place in the inventory and what opens it. Event slots are above 100.
struct LumpetSlotData {
    int idx = 0;
    std::string slot_name;
    int slot_open_type = 0;
    /// The currency of a bought slot, or the monument whose level opens it.
    int slot_open_type_id = 0;
    int slot_open_type_value = 0;
    TABLE_COLUMNS(idx, slot_name, slot_open_type, slot_open_type_id, slot_open_type_value)
};
struct LumpetSlot : Table<LumpetSlotData, &LumpetSlotData::idx> {};

/// A level of the player's Lumpet power.
struct LumpetPowerData {
    int level = 0;
    /// The most power that still counts as this level.
    BigInt exp;
    /// Scales the value of every work facility; 100 is neutral.
    int value_increment = 0;
    int reward_type = 0;
    int reward_id = 0;
    int reward_value = 0;
    TABLE_COLUMNS(level, exp, value_increment, reward_type, reward_id, reward_value)
};
struct LumpetPower : Table<LumpetPowerData, &LumpetPowerData::level> {};

/// The price of hiring a Lumpet.
struct ShopLumpetData {
    int idx = 0;
    int cost_type = 0;
    int cost_id = 0;
    int cost_value = 0;
    int hire_open_stroy = 0;
    TABLE_COLUMNS(idx, cost_type, cost_id, cost_value, hire_open_stroy)
};
struct ShopLumpet : Table<ShopLumpetData, &ShopLumpetData::idx> {};

/// A level of the Lumpet shop: its odds, and the two costs of going on from it.
struct ShopLumpetGachaData {
    int level = 0;
    /// The weights of grades 1, 2 and 3, per mille.
    int c_class = 0;
    int b_class = 0;
    int a_class = 0;
    int cost_type_0 = 0;
    int cost_id_0 = 0;
    BigInt cost_value_0;
    int cost_type_1 = 0;
    int cost_id_1 = 0;
    int cost_value_1 = 0;
    TABLE_COLUMNS(level, c_class, b_class, a_class, cost_type_0, cost_id_0, cost_value_0, cost_type_1, cost_id_1,
                  cost_value_1)
};
struct ShopLumpetGacha : Table<ShopLumpetGachaData, &ShopLumpetGachaData::level> {};

} // namespace Kestovan
