/*
 * Holds the limits of the tunables that the game reads and finds one of them by name. The limits
 * are one constant table in static storage, which RequiredDefines hands out as a span and
 * FindRequiredDefine searches, so both give views of the same entries and a caller has nothing to
 * free. No value is tested here: that happens when a caller passes one to an entry's Takes, which
 * checks the range and the step.
 */
#include "game/tables/RequiredDefines.h"

#include "game/core/Config.h"

#include <algorithm>

namespace Kestovan {

namespace {

// At 3600 to the hour, the limits built from Hour and Day are in seconds.
constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;
/// A timer that is shown in minutes.
constexpr int UnderAnHour = Hour - 1;
// The same as the default highest of RequiredDefine, so it adds no limit of its own. An entry that
// sets a later field, as achievement_daily_max does with countsRows, has to spell it out because
// the fields are filled in by position.
constexpr int Unbounded = std::numeric_limits<int>::max();
/// Amounts that are added to counts of 32 bits.
constexpr int Billion = 1'000'000'000;
/// Weights, points and prices that are summed or multiplied before they are used.
constexpr int Million = 1'000'000;
// The upper limit of the entries that hold a reward type; they start at 1, so 0 and negative types
// are refused. A reward type numbered above this one is refused as well until this constant is
// moved on to it.
constexpr int LastRewardType = Config::RewardType::MiniGameGacha;
/// The marks of the reward gauge that the popup has room for.
constexpr int GaugeMarks = 5;

} // namespace

// What each value is held to: a divisor is at least 1, a count fits what shows it, an amount adds to a count of 32 bits
// without overflow, and a reward is never a cost.
std::span<const RequiredDefine> RequiredDefines() {
    // Each entry gives name, lowest, highest, countsRows and step, in that order. A name alone
    // keeps the defaults and takes every int, negative ones included, but still counts as
    // required. Takes receives 64 bits, so 3000000000 is refused even there instead of wrapping.
    // With a step, both tests apply: offline_bonus_max_time takes 7200, refuses 5400 because 1800
    // is left over, and refuses 86400 because it is above 82800. Each value is judged alone; no
    // entry relates one tunable to another.
    static constexpr RequiredDefine Defines[] = {
        {"Shop_currency_gem_promotion_switch"},
        {"achievement_daily_max", 1, Unbounded, true},
        {"adfly_button_value_increment"},
        {"adfly_event_reward_button_value", 0, Billion},
        {"adfly_flying_time", 0, Hour},
        {"adfly_gem_price", 0, Billion},
        {"adfly_reward_button_ratio", 0, Million},
        {"adfly_reward_button_value", 0, Billion},
        {"adfly_reward_coin_ratio", 0, Million},
        {"adfly_reward_coin_value", 0, Billion},
        {"adfly_reward_goldkey_ratio", 0, Million},
        {"adfly_reward_goldkey_value", 0, Billion},
        {"adfly_reward_silverkey_ratio", 0, Million},
        {"adfly_reward_silverkey_value", 0, Billion},
        {"adfly_showup_start_stage"},
        {"adfly_showup_time", 0, Day},
        {"ads_double_reward_count_1"},
        {"ads_double_reward_count_2"},
        {"ads_double_reward_count_gauge_1", 1, GaugeMarks},
        {"ads_double_reward_count_gauge_2", 1, GaugeMarks},
        {"ads_double_reward_count_gauge_3", 1, GaugeMarks},
        {"ads_double_reward_type", 1, LastRewardType},
        {"ads_double_reward_type_id"},
        {"ads_double_reward_type_value", 0, Billion},
        {"basic_lumpet_idx"},
        {"lumpet_fire_cost_idx"},
        {"lumpet_fire_cost_type", 1, LastRewardType},
        {"lumpet_fire_cost_value", 0, Billion},
        {"lumpet_fire_return_cost_value", 0, 100},
        {"lumpet_hire_weight", 0, 100},
        {"lumpet_penalty1", 0, 100},
        {"lumpet_penalty2", 0, 100},
        {"lumpet_penalty3", 0, 100},
        {"lumpet_penalty_condition1"},
        {"lumpet_penalty_condition2"},
        {"lumpet_shop_hire_time", 1, UnderAnHour},
        {"lumpet_shop_hire_time_type"},
        {"lumpet_shop_hire_time_type_cost", 0, Billion},
        {"lumpet_tower_add_challeng_cost_type", 1, LastRewardType},
        {"lumpet_tower_add_challeng_idx"},
        {"lumpet_tower_add_challeng_power", 0, Million},
        {"lumpet_tower_add_challeng_time", 1, Hour},
        {"lumpet_tower_add_challeng_value", 0, Billion},
        {"lumpet_tower_clear_ads", 1, Million},
        {"lumpet_tower_monster_skill_weight", 0, 100},
        {"lumpet_tower_open_sector", 1, Unbounded},
        {"lumpet_tower_ticket_ad_max", 0, 99},
        {"lumpet_tower_ticket_cost_idx"},
        {"lumpet_tower_ticket_cost_type", 1, LastRewardType},
        {"lumpet_tower_ticket_cost_value", 0, Billion},
        {"lumpet_tower_ticket_count", 0, 99},
        {"lumpet_tower_ticket_time", 1, UnderAnHour},
        {"lumpet_type_buff", 0, 99},
        {"booster_click_increment_time", 1, Day},
        {"booster_max_limit_time", 1, Day},
        {"button_gem_price", 0, Million},
        {"ceo_house_skin_change_interval", 1, Billion},
        {"event_lumpet_1"},
        {"event_gacha_tutorial_fix_reward_order"},
        {"event_gacha_tutorial_machine_time", 0, Hour},
        {"event_material_exchange_rate", 0, 100},
        {"facility_end_volume_1", 0, 10000},
        {"facility_end_volume_2", 0, 10000},
        {"facility_exit_crane_loadtime", 1, Hour},
        {"facility_rail_time", 0, Hour},
        {"fever_afk_value_per_sec", 0, Million},
        {"fever_enable_time", 1, Hour},
        {"fever_full_gauge", 1, Million},
        {"fever_object_appear_cooltime", 1, Day},
        {"fever_object_max_count", 0, 100},
        {"fever_one_dust_value", 0, Million},
        {"fever_speed_increment", 0, 10000},
        {"force_quest_reward_ads_watch_count_1"},
        {"force_quest_reward_ads_watch_count_2"},
        {"force_quest_reward_ads_watch_interval"},
        {"force_quest_reward_ads_watch_multiple_1", 1, 100},
        {"force_quest_reward_ads_watch_multiple_2", 1, 100},
        {"force_update_version", 0, Unbounded},
        {"hire_addslot_gem1", 0, Billion},
        {"hire_addslot_gem2", 0, Billion},
        {"hire_cooltime", 1, UnderAnHour},
        {"hire_manager_normal", 0, Million},
        {"hire_manager_rare", 0, Million},
        {"hire_manager_unique", 0, Million},
        {"hire_quick_gem", 0, Billion},
        {"hire_reset_btn_ads", 0, 99},
        {"hire_reset_btn_gem", 0, Million},
        {"hire_select_count", 1, 10},
        {"hire_time", 1, UnderAnHour},
        {"history_reward_idx"},
        {"history_reward_type", 1, LastRewardType},
        {"history_reward_value", 0, Billion},
        {"interstitial_achievement_count", 0, Billion},
        {"interstitial_appear_stage"},
        {"interstitial_event_reward_count"},
        {"interstitial_first_ingame"},
        {"interstitial_ingame_count"},
        {"interstitial_reward_count"},
        {"island_one_get_open"},
        {"island_supply_open"},
        {"island_supply_time", 1, UnderAnHour},
        {"island_supply_value", 0, Day},
        {"landmark_ads_levelup_max", 0, 99},
        {"landmark_upgrade_ads_again_time", 1, UnderAnHour},
        {"landmark_upgrade_ads_open"},
        {"landmark_upgrade_ads_time", 1, UnderAnHour},
        {"manager_card_exchang_exp_cost", 1, Million},
        {"manager_card_exchange_count", 1, 100},
        {"manager_card_exchange_normal_cost", 1, Million},
        {"manager_card_exchange_rare_cost", 1, Million},
        {"manager_card_exchange_time", 1, UnderAnHour},
        {"manager_card_exchange_time_cost_idx"},
        {"manager_card_exchange_time_cost_type", 1, LastRewardType},
        {"manager_card_exchange_time_cost_value", 0, Billion},
        {"manager_card_exchange_time_exp_idx"},
        {"manager_card_exchange_time_exp_type", 1, LastRewardType},
        {"manager_card_exchange_time_exp_value", 0, Billion},
        {"manager_card_exchange_unique_cost", 1, Million},
        {"manager_event_card_exchange_time_exp_idx"},
        {"manager_event_card_exchange_time_exp_type", 1, LastRewardType},
        {"manager_event_card_exchange_time_exp_value", 0, Billion},
        {"offline_bonus_event_max_time", Hour, 23 * Hour, false, Hour},
        {"offline_bonus_event_min_time", 0, Day},
        {"offline_bonus_max_time", Hour, 23 * Hour, false, Hour},
        {"offline_bonus_min_time", 0, Day},
        {"outgame_reddot_check_time"},
        {"roulette_bonus_ratio", 1, 100},
        {"roulette_mileage_max", 1, Million},
        {"roulette_mileage_point", 0, Million},
        {"shop_cardpack_ads_time", 1, UnderAnHour},
        {"shop_currecy_gem_promotion_value", 0, 10000},
        {"touch_automation_ratio", 0, 100},
        {"touch_automation_time", 1, Hour},
        {"touch_facility_speed_ratio", 0, 100},
        {"tutorial_lumpet_idx"},
        {"tutorial_mask"},
    };
    // The span takes its length from the array, so a new entry needs no count kept in step. It
    // stays valid after the return only because the array is static; a plain local would leave it
    // dangling.
    return Defines;
}

// Null is the answer for a name that is not in the table, so test the result before using it. A
// pointer that is not null stays valid for the whole run and can be kept.
const RequiredDefine* FindRequiredDefine(std::string_view name) {
    const auto defines = RequiredDefines();
    // A linear search, since the entries are not in strict alphabetical order and a binary search
    // could miss some. The match is exact, including upper and lower case, so a name must be
    // spelled here just as it is in the table. If a name were listed twice, the first entry would
    // win.
    const auto found = std::ranges::find(defines, name, &RequiredDefine::name);
    // The address is that of the entry in the static table, not of the local span, so it outlives
    // this call.
    return found == defines.end() ? nullptr : &*found;
}

} // namespace Kestovan
