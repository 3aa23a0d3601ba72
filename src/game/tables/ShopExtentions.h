#pragma once

// The shop's tables come in tiers that each start at a `stage`. These pick the tier that the player is in, and its
// rows in table order.

#include "game/tables/ShopTables.h"
#include "game/tables/StageTables.h"

namespace Kestovan::ShopPackageExtention {
int GetStageByGameType();
std::vector<const ShopPackageData*> GetListByGameType();
} // namespace Kestovan::ShopPackageExtention

namespace Kestovan::ShopCardpackExtention {
int GetStageByGameType();
std::vector<const ShopCardpackData*> GetListByGameType();
} // namespace Kestovan::ShopCardpackExtention

/// Currencies have just two tiers: the main shop and the event's, from the first event stage on.
namespace Kestovan::ShopCurrencyExtention {
constexpr int MainShop = 0;
constexpr int EventShop = EventStageBase + 1;

int GetStageByGameType();
std::vector<const ShopCurrencyData*> GetListByGameType();
} // namespace Kestovan::ShopCurrencyExtention
