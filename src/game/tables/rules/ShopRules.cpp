/*
 * Checks what the shop sells: gem packs and other currency products, the VIP and pass products,
 * packages with their reward groups, and card packs. PackagesAreComplete passes each package to
 * CheckPackage, which checks its own fields and, for a package on an event's stage, goes on to
 * CheckEventPackage. That function opens the reward groups and asks OutlastsTheEvent about each
 * reward. Several rows are required by fixed index, through constants of ShopSystem.
 */
#include "game/core/Config.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/ShopExtentions.h"
#include "game/tables/ShopTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/rules/ContentCheck.h"

#include <algorithm>

namespace Kestovan {

namespace {

using ShopCurrencyExtention::EventShop;
using ShopCurrencyExtention::MainShop;

// TimedOffer and StandingOffer are compared with the type column of ShopPackage, so the numbers
// must stay as the table has them.
enum PackageType { TimedOffer = 1, StandingOffer = 2 };

constexpr int GemPacks = 6;
constexpr int OpenedByTower = 6;
constexpr int EventManager = 1;
constexpr std::pair<int, std::string_view> VipProducts[] = {{ShopSystem::ShopVipTableIdx, ShopSystem::VipProduct},
                                                            {ShopSystem::ShopPassTableIdx, ShopSystem::PassProduct}};

// An id such as "a;b" would be read back from the joined list as two products. An empty id fails
// as well.
void CheckProductId(ContentCheck& check, Place place, std::string_view id) {
    // The save file joins bought products with ";".
    check.Expect(place, !id.empty() && id.find(';') == std::string_view::npos, "a product has an id, without \";\"");
}

/// What an event's bundle may grant: the event's own goods, spent while it runs, and goods kept in the main game or the
/// tower, which its settlement leaves alone. The cities' coins, bolts, rice, cards and items would land in the event's
/// records, to be cleared or changed at a loss when it ends.
bool OutlastsTheEvent(const ManagerBasic& managers, int type, int idx) {
    using Config::CurrencyID;
    using Config::RewardType;
    // Anything not named here is refused, so a new reward type or currency fails on event stages
    // until it is added.
    switch (type) {
    case RewardType::Currency:
        switch (idx) {
        case CurrencyID::Cash:
        case CurrencyID::KorvatCoin:
        case CurrencyID::TowerCoin:
        case CurrencyID::EventMoney:
        case CurrencyID::EventMaterial:
        case CurrencyID::EventKorvatRice:
        case CurrencyID::GachaCoin:
        case CurrencyID::EventMileage: return true;
        default: return false;
        }
    case RewardType::Manager: {
        // Only a manager whose show_type marks it as an event manager passes; an index without a
        // row is refused as well.
        const auto manager = managers.GetData(idx);
        return manager && manager->show_type == EventManager;
    }
    case RewardType::Monument:
    case RewardType::MiniGameTicket:
    // For these three types the index plays no part.
    case RewardType::MiniGameGacha: return true;
    default: return false;
    }
}

void CheckEventPackage(ContentCheck& check, const ShopPackageData& package) {
    for (const int idx : package.reward_group) {
        const auto group = check.Get<PackageGroup>().GetData(idx);
        // The missing group is already covered by the Refers call in CheckPackage.
        if (!group)
            continue;
        // The two lists may differ in length in a faulty row, so the loop stops at the shorter
        // one. A group shared by two event packages is judged for each, which is why the text
        // names the package. Rewards are numbered from 1 there.
        for (size_t i = 0; i < group->reward_type.size() && i < group->reward_idx.size(); ++i)
            check.Expect(*group,
                         OutlastsTheEvent(check.Get<ManagerBasic>(), group->reward_type[i], group->reward_idx[i]),
                         fmt::format("package {} is sold on an event's stage, which keeps nothing of reward {}",
                                     package.idx, i + 1));
    }
}

void CheckPackage(ContentCheck& check, const ShopPackageData& package) {
    check.Text(package, package.name);
    CheckProductId(check, package, package.product_id);
    check.OptionalSprite(package, {"Dynamic"}, package.resource_icon);
    check.OptionalSprite(package, {"DynamicShop"}, package.display_value_icon);
    check.OptionalSprite(package, {"DynamicShop"}, package.image);
    check.Colour(package, package.shop_package_frame);
    check.Colour(package, package.shop_package_outline_frame);
    // A description may be left empty, except in the starter package; one that is given must be a
    // valid text.
    if (!package.desc.empty() || package.idx == ShopSystem::StarterPackateIdx)
        check.Text(package, package.desc);
    check.Expect(package, !package.reward_group.empty(), "a package has a reward group");
    for (const int group : package.reward_group)
        check.Refers<PackageGroup>(package, group);
    if (package.type == StandingOffer && package.stage < EventStageBase)
        check.Expect(package, package.stage == 1, "the main game's standing offers exist only in the first tier");
    // This runs after the groups have been checked to exist, and only for stages from
    // EventStageBase up.
    if (package.stage >= EventStageBase)
        CheckEventPackage(check, package);
}

} // namespace

CONTENT_RULE(CurrencyProductsAreComplete) {
    int previousGems = 0;
    // The six products are fetched by index, so their order in the table does not matter.
    for (int idx = 1; idx <= GemPacks; ++idx)
        if (const auto pack = check.Needs<ShopCurrency>(idx)) {
            // Amounts must rise strictly from above 0: with 100, 500, 500 the third pack fails.
            check.Expect(*pack, pack->currency_idx == Config::CurrencyID::Cash && pack->currency_value > previousGems,
                         "products 1 to 6 are gem packs, ascending");
            // Set even after a failed check, so the next pack is compared with its direct
            // predecessor. A missing product leaves the last amount in place.
            previousGems = pack->currency_value;
        }
    for (const ShopCurrencyData& product : check.Rows<ShopCurrency>()) {
        check.Text(product, product.name);
        check.Sprite(product, {"DynamicShop"}, product.resource_icon);
        check.Expect(product, product.stage == MainShop || product.stage == EventShop, "the stage is 0 or 10001");
        // An empty product id marks a product paid for in gems, which needs a price above 0. With
        // an id, the price is not checked.
        if (product.product_id.empty())
            check.Expect(product, product.price > 0, "a product has a product id or a price in gems");
        else
            CheckProductId(check, product, product.product_id);
        // The shop frames are optional in CurrenciesAndItemsHaveNamesAndIcons and become required
        // once a product sells the currency. The finding is placed on the currency's row, where
        // the frames are entered.
        if (const auto currency = check.Refers<Currency>(product, product.currency_idx))
            check.Expect(*currency, !currency->ShopFrameImage.empty() && !currency->ShopFrameColor.empty(),
                         "a currency on sale has its two shop frames");
    }
}

CONTENT_RULE(VipAndPassKeepTheirProducts) {
    for (const auto& [idx, product] : VipProducts)
        if (const auto row = check.Needs<ShopVip>(idx)) {
            check.Text(*row, row->name);
            // The id in the table must equal the constant in ShopSystem exactly.
            check.Expect(*row, row->product_id == product, fmt::format("this product is \"{}\"", product));
        }
}

CONTENT_RULE(PackagesAreComplete) {
    check.StageSetsAscend<ShopPackage>();
    check.Needs<ShopPackage>(ShopSystem::StarterPackateIdx);
    if (const auto tower = check.Needs<ShopPackage>(ShopSystem::TowerPackageIdx))
        check.Expect(*tower, tower->open_type == OpenedByTower, "the tower's package has open_type 6");
    for (const ShopPackageData& package : check.Rows<ShopPackage>()) {
        CheckPackage(check, package);
        const auto comesBefore = [&](const ShopPackageData& other) {
            return other.stage == package.stage && other.type != TimedOffer && other.order < package.order;
        };
        // A timed offer fails if another kind of package on the same stage has a lower order: a
        // timed offer at 3 fails beside a standing one at 2. Equal orders pass, and timed offers
        // are not compared with each other.
        if (package.type == TimedOffer)
            check.Expect(package, !check.Get<ShopPackage>().Find(comesBefore), "timed offers take the lowest order");
    }
    for (const PackageGroupData& group : check.Rows<PackageGroup>()) {
        check.Rewards(group, group.reward_type, group.reward_idx, group.reward_value);
        // The loop below indexes both lists by the length of the icon list, so a group with
        // unequal lengths has to be left here.
        if (!check.Expect(group, group.reward_icon.size() == group.reward_type.size(), "each reward has an icon"))
            continue;
        for (size_t i = 0; i < group.reward_icon.size(); ++i)
            if (group.reward_type[i] != Config::RewardType::Manager)
                check.Sprite(group, {"DynamicShop"}, group.reward_icon[i]);
    }
}

CONTENT_RULE(CardPacksAreComplete) {
    check.StageSetsAscend<ShopCardpack>();
    for (const ShopCardpackData& pack : check.Rows<ShopCardpack>()) {
        check.Text(pack, pack.name);
        check.Sprite(pack, {"Pack"}, pack.resource_prefeb);
        check.RefersToGroup<RandomCard>(pack, &RandomCardData::random_idx, pack.random_card_idx);
        // A price_idx of 0 or below names no item, so there is no cost to check.
        if (pack.price_idx > 0)
            check.Cost(pack, Config::RewardType::Item, pack.price_idx);
    }
    for (const auto& [stage, packs] : check.Groups<ShopCardpack>(&ShopCardpackData::stage)) {
        // Quests and adverts open packs in these skins whatever the table holds.
        check.Sprite(*packs.front(), {"Pack"}, "CardPack_Quest");
        check.Sprite(*packs.front(), {"Pack"}, "CardPack_Ad");
        // Both conditions must hold for the same pack. The message writes the group number out, so
        // it must follow any change of CardType::ADPack.
        const auto isFree = [](const ShopCardpackData* pack) {
            return pack->guarantee_manager_type == -1 && pack->random_card_idx == Config::CardType::ADPack;
        };
        // Stages from EventStageBase up may do without a free pack.
        if (stage < EventStageBase)
            check.Expect(*packs.front(), std::ranges::any_of(packs, isFree),
                         "a tier has the free pack: guarantee_manager_type -1, group 100001");
    }
}

} // namespace Kestovan
