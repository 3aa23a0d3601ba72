#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <string>

namespace Kestovan {
class UIBase;
}

namespace ProjectUtility {

/// Opens the shop at that currency, or says that the shop is still closed.
void GotoShop(int currencyID);
/// Asks whether to leave `thisUI` (which may be nothing), and with `openShop` go on to the shop. The texts are final.
void ShowFailGoShopPopup(const Ref<Kestovan::UIBase>& thisUI, const std::string& title, const std::string& msg,
                         bool openShop);
/// Renumbers the event offers of an older save.
void CheckErrorShopPackage();
/// The bonus on the first purchase of gems is still to be had.
bool CheckCashPromotion();
/// In single precision, cut to a whole number; 0 of a total of 0.
int PercentCalculation(int partvalue, float totalvalue);

} // namespace ProjectUtility
