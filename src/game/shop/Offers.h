#pragma once

#include "engine/base/Ref.h"

#include <vector>

class PackageData;
class ShopData;

namespace Kestovan {
struct ShopPackageData;
}

/// The package offers of a record set: a `PackageData` for each `ShopPackage` row that has been offered.
namespace Offers {

/// The values of a row's `type`.
enum Type { Timed = 1, Standing = 2 };
/// The values of its `open_type`: what must reach `open_value`.
enum OpenType { ByStage = 1, ByPurchases, ByMissionOnce, ByRouletteOnce, ByMission, ByTowerDefeat };
constexpr int Unlimited = -1;

/// The shop record of the set in play.
ShopData& Current();
Shared<PackageData> Find(const ShopData& shop, int packageIdx);
/// Those of the set in play that have a row, by their rows' `order`.
std::vector<Shared<PackageData>> InOrder();
bool IsSoldOut(const PackageData& offer, const Kestovan::ShopPackageData& row);

/// Adds an offer that is never counted down.
void AddStanding(ShopData& shop, const Kestovan::ShopPackageData& row);
/// Starts a new offer, and answers true; or restarts the row's offer with other goods, unless it is sold out.
bool Start(ShopData& shop, const Kestovan::ShopPackageData& row);

} // namespace Offers
