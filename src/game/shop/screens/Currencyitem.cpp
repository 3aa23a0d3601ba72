/*
 * Shows one product of the currency tab and sells it. Set works out the amount once and stores it,
 * and a purchase with gems pays that stored amount, so the player gets what was on display even if
 * production has changed since. A click goes by currency: gems are handed to GemProduct, the rest
 * to BuyWithGems. Set has to come before any click, and its row must outlive the item, since only
 * its address is kept.
 */
#include "game/shop/screens/Currencyitem.h"

#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/GemProduct.h"
#include "game/shop/InAppPurchaseLocation.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/screens/PopupInsufficient.h"
#include "game/stage/StageValues.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/SharedTables.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(Currencyitem)

using Config::CurrencyID;
using Config::RewardType;

namespace {

/// Money, island coins and rice are sold by seconds of what the player produces.
BigInt AmountOf(const Kestovan::ShopCurrencyData& row) {
    // A value of 3600 is an hour of income, so the same row pays more to a player who produces
    // more.
    if (row.currency_idx == CurrencyID::Money || row.currency_idx == CurrencyID::EventMoney)
        return ProjectUtility::GetOfflineValue(row.currency_value);
    return ProjectUtility::CheckGetTimerReward(RewardType::Currency, row.currency_idx, row.currency_value);
}

bool IsShownShort(int currency) {
    // These amounts grow with production and can become very long, so they are abbreviated. Others
    // are written out in full.
    return currency == CurrencyID::Money || currency == CurrencyID::KorvatCoin || currency == CurrencyID::KorvatRice ||
           currency == CurrencyID::EventMoney || currency == CurrencyID::EventKorvatRice;
}

} // namespace

void Currencyitem::OnCreate() {
    PurchaseBtn->OnClick.Subscribe(this, [this] { OnClickPurchase(); });
}

void Currencyitem::Set(const Kestovan::ShopCurrencyData& row, int Sufficient) {
    product = &row;
    currencyvalue = AmountOf(row);

    CurrencyNameText->SetText(Tr(row.name));
    CurrencyValueText->SetText(IsShownShort(row.currency_idx) ? Kestovan::Utility::CalculateMoneyToString(currencyvalue)
                                                              : currencyvalue.ToString());

    const bool isGems = row.currency_idx == CurrencyID::Cash;
    const bool isPromotion = isGems && GemProduct::HasBonus(row);
    PromotionValueText->SetActive(isPromotion);
    PromotionValueText->SetText(GemProduct::AmountWithBonus(row).ToString());
    yellowLine->SetActive(isPromotion);

    // This is the gem beside the price, so it is hidden on gem products, which are paid for with
    // real money.
    ValueIcon->SetActive(!isGems);
    ValueIcon->SetSprite(ProjectUtility::GetRewardIconImg(RewardType::Currency, CurrencyID::Cash));
    // The store's own price text comes first, as it fits the player's market. Without a product
    // id, or while the store gives no price, the number from the table is shown.
    const auto marketPrice = row.product_id.empty() ? std::nullopt : ShopSystem::PriceText(row.product_id);
    CurrencyPriceText->SetText(marketPrice.value_or(std::to_string(row.price)));
    // With nothing producing there is nothing to sell, and the gems would be gone for it.
    PurchaseBtn->SetInteractable(currencyvalue > 0);

    RewardIcon->SetSprite(Config::GetDynamicShop(row.resource_icon));
    // The result is used unchecked, so each currency on sale needs its row in the currency table.
    backFrame->SetSprite(Config::GetDynamicShop(
        Kestovan::Tables::GetTable<Kestovan::Currency>()->GetData(row.currency_idx)->ShopFrameImage));
    ArrowObjActive(Sufficient);
}

void Currencyitem::ArrowObjActive(int Sufficient) const {
    ArrowObj->SetActive(product->currency_idx == Sufficient);
}

void Currencyitem::OnClickPurchase() const {
    // The strings only label the purchase for tracking. A currency with no case here does nothing
    // when clicked, so a new one on sale needs its own line.
    switch (product->currency_idx) {
    case CurrencyID::Cash: return GemProduct::Buy(*product, InAppPurchaseLocation::shop);
    case CurrencyID::Money: return BuyWithGems("game_money");
    case CurrencyID::Material: return BuyWithGems("exp_coin");
    case CurrencyID::KorvatCoin: return BuyWithGems("korvat_coin");
    case CurrencyID::KorvatRice: return BuyWithGems("korvat_rice");
    case CurrencyID::EventMoney: return BuyWithGems("event_game_money");
    case CurrencyID::EventMaterial: return BuyWithGems("event_exp_coin");
    case CurrencyID::EventKorvatRice: return BuyWithGems("event_korvat_rice");
    default: return;
    }
}

void Currencyitem::BuyWithGems(std::string_view purchaseType) const {
    UserDataSystem& user = UserData();
    // Having exactly the price is enough: 50 gems buy a product for 50. For event money a shortage
    // ends the click without the popup.
    if (user.Cash.Get() < product->price) {
        if (product->currency_idx != CurrencyID::EventMoney)
            PopupInsufficient::Open(CurrencyID::Cash);
        return;
    }
    // The price leaves as a negative reward before the goods are paid. Tracking comes last, so
    // that it reports what remains: 120 gems less a price of 50 gives 70.
    user.SetReward(RewardType::Currency, CurrencyID::Cash, -product->price);
    ProjectUtility::PlayGoodsEffect(RewardType::Currency, product->currency_idx, currencyvalue);
    Track("m_use_Mana", {{"stage", TrackedStage()},
                         {"purchase_type", std::string(purchaseType)},
                         {"use_mana_count", product->price},
                         {"possessed_mana", user.Cash.Get()}});
}
