/*
 * Sells gem products through `ShopSystem` and works out their bonus. `Buy` passes on a callback
 * that grants the goods first and then tells the caller. The bonus depends on a purchase count in
 * the player's record, so using it on one product ends it for all of them.
 */
#include "game/shop/GemProduct.h"

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/InAppPurchaseLocation.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/ShopUtility.h"
#include "game/shop/screens/PopupShop.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"

using Kestovan::ShopCurrencyData;

namespace GemProduct {

namespace {

int BonusPercent() {
    return DefineValue("shop_currecy_gem_promotion_value");
}

void Grant(const ShopCurrencyData& product) {
    // Read before the count is raised below, since `HasBonus` is false from then on. A purchase
    // without the bonus leaves the count alone, so the bonus is still there for later.
    const bool withBonus = HasBonus(product);
    ProjectUtility::PlayGoodsEffect(Config::RewardType::Currency, product.currency_idx,
                                    withBonus ? AmountWithBonus(product) : product.currency_value);
    if (!withBonus)
        return;

    UserDataSystem& user = UserData();
    user.AddRecordCount(Config::RecordCountKeys::PromotionPurchased, 1);
    PopupShop::RefreshIfLoaded();
    Track("m_purchase_gembonus", {{"stage", TrackedStage()}, {"idx", product.idx}});
}

} // namespace

bool HasBonus(const ShopCurrencyData& product) {
    return ProjectUtility::CheckCashPromotion() && product.promotion > 0;
}

BigInt AmountWithBonus(const ShopCurrencyData& product) {
    const BigInt amount = product.currency_value;
    // Multiplies before dividing: 500 gems at 20 percent give 500 + 10000 / 100 = 600.
    return amount + amount * BonusPercent() / 100;
}

std::string BonusText() {
    return Tr("str_product_gem_promotion", BonusPercent());
}

void Buy(const ShopCurrencyData& product, InAppPurchaseLocation location, const Callback<>& onBought) {
    // The product is captured by value, because the callback runs after `Buy` has returned.
    GameRoot::Instance().ShopSystem->InappPurchase(product.product_id, product.idx, location, [product, onBought] {
        Grant(product);
        onBought();
    });
}

} // namespace GemProduct
