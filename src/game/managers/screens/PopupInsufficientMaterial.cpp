/*
 * Prices the missing cards and material as one gem offer and carries out the purchase. SetData
 * fills the popup and binds the offer to the button; if the player's gems don't cover it, it also
 * suggests a gem pack. Buy checks the balance again, takes the gems, hands over the goods and
 * refreshes the card in the collection.
 */
#include "game/managers/screens/PopupInsufficientMaterial.h"

#include "engine/base/Format.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/screens/PopupManagerInventory.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/InAppPurchaseLocation.h"
#include "game/shop/screens/PopupInsufficient.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(PopupInsufficientMaterial)

using Config::CurrencyID;
using Config::RewardType;

namespace {

constexpr int PriceOfUnknownCards = 10000;
constexpr int LargestGemPack = 6;

bool CanPay(int gems) {
    return ProjectUtility::CheckCost(RewardType::Currency, CurrencyID::Cash, gems);
}

/// The smallest pack that holds as many gems, or else the largest.
int GemPackFor(int gems) {
    int position = 0;
    for (const Kestovan::ShopCurrencyData& row : Kestovan::Tables::GetTable<Kestovan::ShopCurrency>()->DataList()) {
        if (row.idx > LargestGemPack)
            continue;
        // The result is a position among the rows that pass the filter, not the row's idx. The
        // first row that is large enough wins, so the rows have to ascend by currency_value: with
        // packs of 100, 200 and 500, a need of 180 gives 2.
        ++position;
        if (row.currency_value >= gems)
            return position;
    }
    return LargestGemPack;
}

} // namespace

void PopupInsufficientMaterial::SetData(int managerIdx, int needCardCnt, int needMaterialCnt) {
    cardInventory->SetData(managerIdx);
    textNeedCardCnt->SetText(Format("x{0}", needCardCnt));
    textNeedMaterialCnt->SetText(Format("x{0}", needMaterialCnt));
    needCard->SetActive(needCardCnt > 0);
    needMaterial->SetActive(needMaterialCnt > 0);

    const auto row = ManagerCards::Row(managerIdx);
    // A manager without a table row has no price per card, so a flat sum stands for all its cards
    // together.
    const int cardPrice = row ? row->gem_price * needCardCnt : PriceOfUnknownCards;
    const Offer offer{managerIdx, needCardCnt, needMaterialCnt,
                      cardPrice + needMaterialCnt * DefineValue("button_gem_price")};
    bit->SetData(RewardType::Currency, CurrencyID::Cash, offer.totalPrice, false);
    // The offer is captured by value, so the player pays exactly the price shown on the button.
    bit->OnClick = [this, offer] {
        Buy(offer);
        Hide();
    };

    recommend->SetActive(!CanPay(offer.totalPrice));
    if (!recommend->IsActiveSelf())
        return;
    // Only the shortfall decides the pack: a price of 300 with 120 gems in hand asks for a pack of
    // at least 180.
    recommend->Init(this, GemPackFor(offer.totalPrice - UserData().Cash.Get()), InAppPurchaseLocation::upgrade);
    recommend->OnEndPurchase = [this, offer] { recommend->SetActive(!CanPay(offer.totalPrice)); };
}

void PopupInsufficientMaterial::Buy(const Offer& offer) {
    // The balance can have changed since SetData, through a purchase in the suggestion for
    // example, so it is checked at the moment of the click.
    if (!CanPay(offer.totalPrice)) {
        if (ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::shop))
            PopupInsufficient::Open(CurrencyID::Cash);
        else
            PopupToastmessage::Tell(Tr("str_notification_shop"));
        return;
    }

    UserDataSystem& user = UserData();
    user.SetReward(RewardType::Currency, CurrencyID::Cash, -offer.totalPrice);
    if (offer.cards > 0)
        user.SetReward(RewardType::Manager, offer.managerIdx, offer.cards);
    if (offer.material > 0)
        user.SetReward(RewardType::Currency, CurrencyID::Material, offer.material);
    if (const auto inventory = Screens().GetUI<PopupManagerInventory>())
        inventory->ForceRefresh(offer.managerIdx);
    TrackGemSpend("direct_buy", offer.totalPrice);
}
