#pragma once

// The managers, their levels and the lists that their cards are drawn from.

#include "game/tables/Table.h"

namespace Kestovan {

/// Main managers are numbered up to here; event managers follow.
constexpr int LastMainManager = 9999;

/// A manager. Event managers are above `LastMainManager`.
struct ManagerBasicData {
    int manager_idx = 0;
    /// The facility where it is at its best.
    int facility_idx = 0;
    int buff_idx = 0;
    /// The extra buff on its own facility; below 1 is none.
    int skill_buff_idx = 0;
    std::string name;
    /// What it says when it arrives or levels up.
    std::string script;
    int max_level = 0;
    /// A `Config::ManagerType`.
    int manage_type = 0;
    int manage_grade = 0;
    std::string manager_icon;
    std::string manager_slot_icon;
    /// The currency of `hire_price`.
    int hire_type = 0;
    int hire_price = 0;
    /// For each missing card.
    int gem_price = 0;
    int buy_now_gem_price = 0;
    std::string ingame_prefab_path;
    /// What one card is worth in the exchange.
    int point = 0;
    /// 0 is listed in the main game, 1 in events.
    int show_type = 0;
    TABLE_COLUMNS(manager_idx, facility_idx, buff_idx, skill_buff_idx, name, script, max_level, manage_type,
                  manage_grade, manager_icon, manager_slot_icon, hire_type, hire_price, gem_price, buy_now_gem_price,
                  ingame_prefab_path, point, show_type)
};
struct ManagerBasic : Table<ManagerBasicData, &ManagerBasicData::manager_idx> {};

/// One level of a grade: its bonus, and the cost of going on from it.
struct ManagerUpgradeData {
    /// The manager's grade times 100.
    int grade = 0;
    int level = 0;
    /// Per mille.
    int bonus_value = 0;
    int upgrade_cost = 0;
    int need_card_count = 0;
    TABLE_COLUMNS(grade, level, bonus_value, upgrade_cost, need_card_count)
};
struct ManagerUpgrade : Table<ManagerUpgradeData, &ManagerUpgradeData::grade, &ManagerUpgradeData::level> {};

/// A facility whose managers the exchange may offer.
struct ManagerCardFacilityData {
    int idx = 0;
    /// 1 in the main game, 2 in events.
    int type = 0;
    int probability = 0;
    TABLE_COLUMNS(idx, type, probability)
};
/// A facility may be offered in the main game and in an event alike.
struct ManagerCardFacility
    : Table<ManagerCardFacilityData, &ManagerCardFacilityData::idx, &ManagerCardFacilityData::type> {};

/// One weighted entry of a card draw.
struct RandomCardData {
    int random_idx = 0;
    int order = 0;
    int type = 0;
    int manage_type = 0;
    int grade = 0;
    int ratio = 0;
    TABLE_COLUMNS(random_idx, order, type, manage_type, grade, ratio)
};
struct RandomCard : Table<RandomCardData, &RandomCardData::random_idx, &RandomCardData::order> {};

/// An older card list that nothing reads.
struct CardData {
    int idx = 0;
    std::string name;
    int type = 0;
    int grade = 0;
    int buff_object = 0;
    int buff_type = 0;
    int buff_value = 0;
    int material_price = 0;
    int gem_price = 0;
    std::string img;
    int point = 0;
    int bonus_type = 0;
    int shop_ratio = 0;
    int shop_stage = 0;
    TABLE_COLUMNS(idx, name, type, grade, buff_object, buff_type, buff_value, material_price, gem_price, img, point,
                  bonus_type, shop_ratio, shop_stage)
};
struct Card : Table<CardData, &CardData::idx> {};

} // namespace Kestovan
