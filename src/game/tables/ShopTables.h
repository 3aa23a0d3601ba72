#pragma once

// What the shop sells. A product with a `product_id` is bought from the store.

#include "game/tables/Table.h"

namespace Kestovan {

/// A package: a timed offer or a standing product.
struct ShopPackageData {
    int idx = 0;
    std::string name;
    int order = 0;
    /// 1 is a timed offer.
    int type = 0;
    /// The progress that makes a timed offer, once it reaches `open_value`.
    int open_type = 0;
    int open_value = 0;
    /// -1 is unlimited.
    int limit_buy = 0;
    int limit_time_on = 0;
    /// Seconds.
    int limit_time = 0;
    /// The `PackageGroup` rows that an offer takes one of.
    std::vector<int> reward_group;
    std::string resource_icon;
    int display_on = 0;
    /// The number on the value badge.
    int display_value = 0;
    std::string display_value_icon;
    std::string shop_package_frame;
    std::string shop_package_outline_frame;
    std::string product_id;
    /// The first stage of the stage set.
    int stage = 0;
    std::string image;
    std::string desc;
    TABLE_COLUMNS(idx, name, order, type, open_type, open_value, limit_buy, limit_time_on, limit_time, reward_group,
                  resource_icon, display_on, display_value, display_value_icon, shop_package_frame,
                  shop_package_outline_frame, product_id, stage, image, desc)
};
struct ShopPackage : Table<ShopPackageData, &ShopPackageData::idx> {};

/// The rewards of a package; the four lists run in parallel.
struct PackageGroupData {
    int group = 0;
    std::vector<int> reward_type;
    std::vector<int> reward_idx;
    std::vector<int> reward_value;
    std::vector<std::string> reward_icon;
    TABLE_COLUMNS(group, reward_type, reward_idx, reward_value, reward_icon)
};
struct PackageGroup : Table<PackageGroupData, &PackageGroupData::group> {};

/// An amount of a currency for sale. Rows 1 to 6 are the gem packs.
struct ShopCurrencyData {
    int idx = 0;
    std::string name;
    int currency_idx = 0;
    /// For money, seconds of offline earnings.
    int currency_value = 0;
    /// Gems, when there is no `product_id`.
    int price = 0;
    std::string resource_icon;
    std::string product_id;
    /// 0 in the main shop, 10001 in the event shop.
    int stage = 0;
    int promotion = 0;
    TABLE_COLUMNS(idx, name, currency_idx, currency_value, price, resource_icon, product_id, stage, promotion)
};
struct ShopCurrency : Table<ShopCurrencyData, &ShopCurrencyData::idx> {};

/// A pack of manager cards.
struct ShopCardpackData {
    int idx = 0;
    std::string name;
    std::string desc;
    int random_card_idx = 0;
    /// What a pack of ten is sure to hold.
    int guarantee_manager_type = 0;
    int guarantee_grade = 0;
    /// The item that opens it.
    int price_idx = 0;
    int price_value = 0;
    int gem_price = 0;
    /// The skin of its picture; one that holds "Quest" marks the pack that quests give.
    std::string resource_prefeb;
    /// The first stage of the stage set.
    int stage = 0;
    TABLE_COLUMNS(idx, name, desc, random_card_idx, guarantee_manager_type, guarantee_grade, price_idx, price_value,
                  gem_price, resource_prefeb, stage)
};
struct ShopCardpack : Table<ShopCardpackData, &ShopCardpackData::idx> {};

/// VIP or the premium pass.
struct ShopVipData {
    int idx = 0;
    std::string name;
    int price = 0;
    std::string product_id;
    TABLE_COLUMNS(idx, name, price, product_id)
};
struct ShopVip : Table<ShopVipData, &ShopVipData::idx> {};

/// A banner for another of our games. Nothing reads the table; the remote configuration sends its banners in this shape
/// (`OneLinkData`).
struct InhouseBannerData {
    /// Sorts the banners, and names this one in the record of rewards.
    int order = 0;
    std::string onelink_url;
    /// Sprites of the OneLink atlas.
    std::string banner_resource;
    std::string banner_resource_small;
    int reward_gem_count = 0;
    /// Only 1 shows the banner.
    int display_aos = 0;
    int display_ios = 0;
    TABLE_COLUMNS(order, onelink_url, banner_resource, banner_resource_small, reward_gem_count, display_aos,
                  display_ios)
};
struct InhouseBanner : Table<InhouseBannerData, &InhouseBannerData::order> {};

} // namespace Kestovan
