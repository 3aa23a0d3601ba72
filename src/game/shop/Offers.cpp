/*
 * Creates, restarts, finds and sorts the offers kept in a `ShopData`. Functions that take a
 * `ShopData` work on any record set, while `InOrder` reads the one in play. An offer refers to its
 * table row by index, so the row is looked up whenever it is needed and can be absent.
 */
#include "game/shop/Offers.h"

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/TimeSystem.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PackageData.h"
#include "game/userdata/records/ShopData.h"

#include <algorithm>

using Kestovan::ShopPackageData;

namespace {

Maybe<const ShopPackageData> RowOf(const PackageData& offer) {
    return Kestovan::Tables::GetTable<Kestovan::ShopPackage>()->GetData(offer.PackageIdx);
}

int DrawFrom(const std::vector<int>& groups) {
    // Needs at least one group, which the callers check first.
    return groups[Dice().Exclusive(0, Count(groups))];
}

void Add(ShopData& shop, const ShopPackageData& row, DateTime start) {
    const auto offer = std::make_shared<PackageData>(row.idx, DrawFrom(row.reward_group), start.Ticks(), 0);
    offer->RemainTimeProperty.Set(row.limit_time);
    shop.packageDatas.emplace_back(offer);
}

void Restart(PackageData& offer, const ShopPackageData& row) {
    std::vector<int> others = row.reward_group;
    // Leaves out the present goods: from {11, 12, 13} with 12 on offer, 11 or 13 is drawn. With
    // {11} alone nothing is left, so 11 stays. `BuyCount` is not reset, so the purchase limit
    // spans restarts.
    std::erase(others, offer.PackagedRewardGroup);
    offer.StartTime = TimeSystem::GetCurTime();
    offer.RemainTimeProperty.Set(row.limit_time);
    offer.PackagedRewardGroup = others.empty() ? row.reward_group.front() : DrawFrom(others);
}

} // namespace

namespace Offers {

ShopData& Current() {
    return *CurMode().ShopData;
}

Shared<PackageData> Find(const ShopData& shop, int packageIdx) {
    for (const Shared<PackageData>& offer : shop.packageDatas)
        if (offer->PackageIdx == packageIdx)
            return offer;
    return nullptr;
}

std::vector<Shared<PackageData>> InOrder() {
    std::vector<Shared<PackageData>> offers = Current().packageDatas;
    // Works on a copy, so offers without a row stay in the record. They must go before the sort,
    // which dereferences the row.
    std::erase_if(offers, [](const Shared<PackageData>& offer) { return !RowOf(*offer); });
    std::ranges::stable_sort(offers, {}, [](const Shared<PackageData>& offer) { return RowOf(*offer)->order; });
    return offers;
}

bool IsSoldOut(const PackageData& offer, const ShopPackageData& row) {
    // `Unlimited` is tested first because a count of 0 already exceeds -1.
    return row.limit_buy != Unlimited && offer.BuyCount >= row.limit_buy;
}

void AddStanding(ShopData& shop, const ShopPackageData& row) {
    if (!row.reward_group.empty() && !Find(shop, row.idx))
        Add(shop, row, DateTime(1970, 1, 1));
}

bool Start(ShopData& shop, const ShopPackageData& row) {
    if (row.reward_group.empty())
        return false;
    const Shared<PackageData> offer = Find(shop, row.idx);
    if (!offer)
        Add(shop, row, TimeSystem::GetCurTime());
    else if (!IsSoldOut(*offer, row))
        Restart(*offer, row);
    // `offer` still holds what was found before `Add`, so only a newly created offer answers true.
    return !offer;
}

} // namespace Offers
