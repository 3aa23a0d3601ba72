/*
 * Checks the tables that the whole game shares: tunable values, feature locks, currencies, items
 * and notifications, along with keys that occur twice in any table. The tunables are rows of
 * Define looked up by name, and a name without a row is skipped, so these rules judge values and
 * not presence. ExpectDefines applies one condition to a list of such names. The feature locks are
 * compared with the ContentsOpenType enum in both directions, and the notifications with a fixed
 * set of ids.
 */
#include "engine/base/EnumNames.h"
#include "game/core/Config.h"
#include "game/tables/RequiredDefines.h"
#include "game/tables/SharedTables.h"
#include "game/tables/rules/ContentCheck.h"

#include <algorithm>

namespace Kestovan {

namespace {

// Durations in this file are in seconds.
constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;

/// The names of the two rows that hold a reward's or a cost's type and index.
using TripleNames = std::pair<std::string_view, std::string_view>;

// The strings are lookup keys and must match the rows of Define letter for letter. A pair with a
// misspelt name would be skipped without a finding.
constexpr TripleNames DefinedRewards[] = {
    {"ads_double_reward_type", "ads_double_reward_type_id"},
    {"history_reward_type", "history_reward_idx"},
    {"manager_card_exchange_time_exp_type", "manager_card_exchange_time_exp_idx"},
    {"manager_event_card_exchange_time_exp_type", "manager_event_card_exchange_time_exp_idx"},
};
constexpr TripleNames DefinedCosts[] = {
    {"lumpet_fire_cost_type", "lumpet_fire_cost_idx"},
    {"lumpet_tower_add_challeng_cost_type", "lumpet_tower_add_challeng_idx"},
    {"lumpet_tower_ticket_cost_type", "lumpet_tower_ticket_cost_idx"},
    {"manager_card_exchange_time_cost_type", "manager_card_exchange_time_cost_idx"},
};

/// The tutorials that something in the game starts. The event's row starts whichever one it names.
constexpr int StartedTutorials[] = {1, 2, 4, 8, 10, 60, 61, 62, 63, 64, 65, 66};

// The predicate is a template parameter so that a lambda with captures, such as the booster
// rule's, can be passed directly.
template <class Predicate>
void ExpectDefines(ContentCheck& check, std::initializer_list<std::string_view> names, Predicate holds,
                   std::string_view rule) {
    for (const std::string_view name : names)
        if (const auto row = check.Get<Define>().GetData(name))
            check.Expect(*row, holds(row->value), rule);
}

} // namespace

CONTENT_RULE(NoKeyIsUsedTwice) {
    // The finding is placed on the later row, and its text points to the file and line of the row
    // that had the key first.
    for (const auto& [first, repeat] : check.tables.RepeatedKeys())
        check.Report(repeat, fmt::format("this key is taken by {}:{}", first.file, first.line));
}

CONTENT_RULE(TunablesFitTheirDisplays) {
    // This allows 3600 to 82800 in steps of 3600: 7200 passes, while 5400 and 86400 fail.
    ExpectDefines(
        check, {"offline_bonus_max_time", "offline_bonus_event_max_time"},
        [](int seconds) { return seconds > 0 && seconds % Hour == 0 && seconds < 24 * Hour; },
        "an offline cap is whole hours below 24");
    // The highest value allowed is 3599. Zero passes here; a timer that must not be zero also has
    // to be in the next list, as lumpet_tower_ticket_time is.
    ExpectDefines(
        check,
        {"hire_cooltime", "hire_time", "island_supply_time", "landmark_upgrade_ads_again_time",
         "landmark_upgrade_ads_time", "lumpet_shop_hire_time", "lumpet_tower_ticket_time", "manager_card_exchange_time",
         "shop_cardpack_ads_time"},
        [](int seconds) { return seconds < Hour; }, "a timer that is shown in minutes stays below an hour");
    ExpectDefines(
        check,
        {"ceo_house_skin_change_interval", "fever_full_gauge", "fever_object_appear_cooltime",
         "lumpet_tower_ticket_time", "manager_card_exchang_exp_cost", "roulette_mileage_max"},
        [](int value) { return value > 0; }, "the game divides by this value");
    // The step can only be judged against its cap, so nothing is checked when the cap has no row.
    // The comparison with Minute comes first and keeps a step of 0 away from the remainder. With a
    // cap of 3600, a step of 600 passes and 700 fails, as it leaves 100.
    if (const auto cap = check.Get<Define>().GetData("booster_max_limit_time"))
        ExpectDefines(
            check, {"booster_click_increment_time"}, [&](int step) { return step > Minute && cap->value % step == 0; },
            "the boost's step is above 60 s and divides its cap");
}

CONTENT_RULE(TunablesLieWithinWhatTheGameTakes) {
    for (const RequiredDefine& define : RequiredDefines())
        if (const auto row = check.Get<Define>().GetData(define.name))
            check.Expect(
                *row, define.Takes(row->value),
                fmt::format("the game takes {} to {} in steps of {} here", define.lowest, define.highest, define.step));
}

CONTENT_RULE(TunablesNameRealRewards) {
    const Define& defines = check.Get<Define>();
    // A type means little without its index, so both rows must exist before the pair is checked.
    // The finding is placed on the index row.
    for (const auto& [typeName, idxName] : DefinedRewards)
        if (const auto type = defines.GetData(typeName), idx = defines.GetData(idxName); type && idx)
            check.Reward(*idx, type->value, idx->value);
    for (const auto& [typeName, idxName] : DefinedCosts)
        if (const auto type = defines.GetData(typeName), idx = defines.GetData(idxName); type && idx)
            check.Cost(*idx, type->value, idx->value);
    if (const auto currency = defines.GetData("lumpet_shop_hire_time_type"))
        check.Cost(*currency, Config::RewardType::Currency, currency->value);
}

CONTENT_RULE(EveryFeatureHasItsLock) {
    const auto& rows = check.Rows<ContentsOpen>();
    // A missing row has no place of its own to report, so the first row of the table stands in for
    // it. The test for an empty table must come first, because front() needs an element.
    for (const auto& feature : NamesOf(Config::ContentsOpenType{}))
        if (!rows.empty() && !check.Get<ContentsOpen>().GetData(feature.name))
            check.Report(rows.front(), fmt::format("the row \"{}\" is missing", feature.name));

    using enum Config::ContentsOpenType;
    for (const ContentsOpenData& row : rows) {
        // An unknown name gives an empty optional, which is unequal to event_open, so the tutorial
        // of such a row is still checked.
        const auto feature = ParseEnum<Config::ContentsOpenType>(row.idx);
        check.Expect(row, feature.has_value(), "this is not a ContentsOpenType");
        if (row.tuto_number != -1 && feature != event_open)
            check.Expect(row, std::ranges::count(StartedTutorials, row.tuto_number) > 0,
                         "nothing starts this tutorial");
        if (feature == event_open || feature == Inhouse_banner || feature == manager_equip_slot2 ||
            feature == manager_equip_slot3)
            check.Expect(row, row.condition_stage >= 1,
                         "this stage is read directly: close it with a late one, not -1");
    }
}

CONTENT_RULE(CurrenciesAndItemsHaveNamesAndIcons) {
    using enum Config::CurrencyID::Value;
    // These five must have a row and an img. For other currencies the img may stay empty.
    for (const int idx : {Money, Material, TowerCoin, EventMoney, EventMaterial})
        if (const auto row = check.Needs<Currency>(idx))
            check.Expect(*row, !row->img.empty(), "this currency needs an img");
    for (const CurrencyData& row : check.Rows<Currency>()) {
        check.Text(row, row.name);
        check.OptionalSprite(row, {"Dynamic"}, row.img);
        check.OptionalSprite(row, {"DynamicShop"}, row.ShopFrameImage);
        check.OptionalSprite(row, {"ShopMain"}, row.ShopFrameColor);
    }
    // The flying advert gives these two.
    check.Needs<Item>(Config::ItemType::SilverTicket);
    check.Needs<Item>(Config::ItemType::GoldTicket);
    for (const ItemData& row : check.Rows<Item>()) {
        check.Text(row, row.name);
        check.Sprite(row, {"Dynamic", "DynamicShop"}, row.icon);
    }
}

CONTENT_RULE(NotificationsHaveADelayRule) {
    // The set is used both ways: each id must have a row, and each row must have one of these ids.
    // The message lists the ids by hand, so a new id has to be added there too.
    const std::set<int> ids{1, 2, 3, 5};
    for (const int idx : ids)
        check.Needs<LocalPush>(idx);
    for (const LocalPushData& row : check.Rows<LocalPush>()) {
        check.Expect(row, ids.contains(row.idx), "only notifications 1, 2, 3 and 5 have a delay");
        check.Text(row, row.title);
        check.Text(row, row.desc);
    }
}

} // namespace Kestovan
