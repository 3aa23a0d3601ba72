#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "game/shop/InAppPurchaseLocation.h"

#include <string>

namespace Kestovan {
struct ShopCurrencyData;
}

/// Gems from the store, with their one-time bonus. The shop's tab and the suggestion in other popups both sell them.
namespace GemProduct {

bool HasBonus(const Kestovan::ShopCurrencyData& product);
BigInt AmountWithBonus(const Kestovan::ShopCurrencyData& product);
/// The banner that announces the bonus.
std::string BonusText();

/// Whether the bonus applies is decided when the store has answered, so it is had once only.
void Buy(const Kestovan::ShopCurrencyData& product, InAppPurchaseLocation location, const Callback<>& onBought = {});

} // namespace GemProduct
