/*
 * Holds helpers that lead the player to the shop, plus small checks on offers, the gem bonus and
 * percentages. The two ways into the shop differ: `GotoShop` first checks that the shop is
 * unlocked and picks a tab, while `ShowFailGoShopPopup` asks the player first.
 */
#include "game/shop/ShopUtility.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/shop/screens/PopupShop.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PackageData.h"
#include "game/userdata/records/ShopData.h"

namespace ProjectUtility {

void GotoShop(int currencyID) {
    if (!ContentsOpenCheck(Config::ContentsOpenType::shop)) {
        PopupToastmessage::Tell(Tr("str_notification_shop"));
        return;
    }
    using Config::CurrencyID;
    const bool isOnSale = currencyID == CurrencyID::Money || currencyID == CurrencyID::Material ||
                          currencyID == CurrencyID::Cash || currencyID == CurrencyID::KorvatCoin ||
                          currencyID == CurrencyID::KorvatRice;
    // Currencies outside the list above open the package tab, though their id is still passed on.
    PopupShop::OpenAt(isOnSale ? ShopTab::Currency : ShopTab::package, currencyID);
}

void ShowFailGoShopPopup(const Ref<Kestovan::UIBase>& thisUI, const std::string& title, const std::string& msg,
                         bool openShop) {
    PopupMessage::Ask(&Screens(), title, msg, [thisUI, openShop] {
        // The screen may have gone while the message was open, so its `Ref` is tested before use.
        if (thisUI)
            thisUI->Hide();
        Screens().CloseUI<PopupMessage>();
        if (openShop)
            Screens().OpenUI<PopupShop>();
    });
}

void CheckErrorShopPackage() {
    constexpr int FirstOldIdx = 90001;
    constexpr int LastOldIdx = 98999;
    constexpr int Shift = 9000;
    // Moves 90001 to 99001 and 98999 to 107999. Every result lies above the old range, so running
    // this again changes nothing.
    for (const Shared<PackageData>& offer : UserData().eventData->ShopData->packageDatas)
        if (offer->PackageIdx >= FirstOldIdx && offer->PackageIdx <= LastOldIdx)
            offer->PackageIdx += Shift;
}

bool CheckCashPromotion() {
    return DefineValue("Shop_currency_gem_promotion_switch") >= 1 &&
           UserData().GetRecordCount(Config::RecordCountKeys::PromotionPurchased) == 0;
}

int PercentCalculation(int partvalue, float totalvalue) {
    // A total of zero gives 0 instead of a division by zero. The division is done in floats, so 3
    // of 12 is 25 and not 0.
    return totalvalue == 0 ? 0 : Saturate(static_cast<float>(partvalue) / totalvalue * 100);
}

} // namespace ProjectUtility
