/*
 * Fills one gem offer from the ShopCurrency table and sells it on the spot. Init picks the row and
 * draws it, a click on the offer buys it, and a successful purchase redraws it before the host's
 * OnEndPurchase runs. The other button leaves for the shop's currency tab and hides the host.
 */
#include "game/shop/screens/GemRecommend.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/shop/GemProduct.h"
#include "game/shop/InAppPurchaseLocation.h"
#include "game/shop/screens/PopupShop.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(GemRecommend)

namespace {

constexpr int GemPacks = 6;

} // namespace

void GemRecommend::OnCreate() {
    btn->OnClick.Subscribe(this, [this] { OnClickBtn(); });
    shopBtn->OnClick.Subscribe(this, [this] { OnClickShopBtn(); });
}

void GemRecommend::Init(const Ref<Kestovan::UIBase>& host, int currencyGemIdx, InAppPurchaseLocation place) {
    motherUI = host;
    location = place;
    // The host and the location are already stored here, so even an index such as 0 or 7 updates
    // them while the row stays as it was.
    if (currencyGemIdx < 1 || currencyGemIdx > GemPacks)
        return;
    data = Kestovan::Tables::GetTable<Kestovan::ShopCurrency>()->GetData(currencyGemIdx);
    ShowOffer();
}

void GemRecommend::ShowOffer() const {
    priceText->SetText(std::to_string(data->price));
    img->SetSprite(Config::GetDynamicShop(data->resource_icon));

    // Asked again on each redraw, so a bonus that no longer applies after a purchase disappears.
    // The base amount stays visible either way; the amount with bonus shows only during a
    // promotion.
    const bool isPromotion = GemProduct::HasBonus(*data);
    promotionText->SetText(GemProduct::BonusText());
    promotionObj->SetActive(isPromotion);
    promotionValue->SetActive(isPromotion);
    yellowLine->SetActive(isPromotion);

    value->SetText(std::to_string(data->currency_value));
    promotionValue->SetText(GemProduct::AmountWithBonus(*data).ToString());
    shopBtn->SetInteractable(ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::shop));
}

void GemRecommend::OnClickBtn() {
    // There is nothing to sell until Init has been given a valid index.
    if (!data)
        return;
    const auto onBought = [this] {
        ShowOffer();
        OnEndPurchase();
    };
    GemProduct::Buy(*data, location, {this, onBought});
}

void GemRecommend::OnClickShopBtn() const {
    PopupShop::OpenAt(ShopTab::Currency, Config::CurrencyID::Cash);
    if (motherUI)
        motherUI->Hide();
}
