/*
 * Builds the currency tab as a list of sections, one per currency, with that currency's products
 * inside. Fill walks SectionOrder, skips what cannot be sold in the current game type, and returns
 * the currencies it placed. SetSufficientInit uses that list to scroll to the currency the player
 * lacks, while Init fills the tab without pointing at one.
 */
#include "game/shop/screens/ShopContentsCurrency.h"

#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/shop/GemProduct.h"
#include "game/shop/ShopUtility.h"
#include "game/shop/screens/PopupShop.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/SharedTables.h"
#include "game/tables/ShopExtentions.h"

#include <algorithm>

REGISTER_COMPONENT(ShopComponentCurrency)
REGISTER_COMPONENT(ShopContentsCurrency)

using Config::CurrencyID;
using Kestovan::ShopCurrencyData;

namespace {

// The order of the sections on screen, and so also the basis of the scroll position.
constexpr int SectionOrder[] = {CurrencyID::Money,           CurrencyID::EventMoney, CurrencyID::Material,
                                CurrencyID::EventMaterial,   CurrencyID::KorvatCoin, CurrencyID::KorvatRice,
                                CurrencyID::EventKorvatRice, CurrencyID::Cash};

std::vector<const ShopCurrencyData*> ProductsOf(int currency) {
    auto products = Kestovan::ShopCurrencyExtention::GetListByGameType();
    std::erase_if(products, [currency](const ShopCurrencyData* row) { return row->currency_idx != currency; });
    return products;
}

/// A stage's money is of no use on the island, nor the island's on a stage.
bool IsSoldHere(int currency) {
    const GameType type = GameRoot::Instance().CurGameType();
    // On the main stage Money is sold and the Korvat currencies are not; in OutGame it is the
    // reverse.
    if (currency == CurrencyID::Money)
        return type != GameType::OutGame && type != GameType::MiniGame;
    if (currency == CurrencyID::KorvatCoin || currency == CurrencyID::KorvatRice)
        return type != GameType::Main && type != GameType::Event;
    return true;
}

} // namespace

void ShopComponentCurrency::Set(int currency, int Sufficient) {
    const auto row = Kestovan::Tables::GetTable<Kestovan::Currency>()->GetData(currency);
    titleImg->SetSprite(Config::GetShopMain(row->ShopFrameColor));
    titleText->SetText(Tr(row->name));
    promotionObj->SetActive(currency == CurrencyID::Cash && ProjectUtility::CheckCashPromotion());
    promotionText->SetText(GemProduct::BonusText());

    // Earlier entries are hidden before new ones are taken, so a section with fewer products than
    // last time shows no leftovers.
    cachedComponets.HideAll();
    for (const ShopCurrencyData* product : ProductsOf(currency))
        cachedComponets.Take(ComponentPrefab, scrollContent)->Set(*product, Sufficient);
}

void ShopContentsCurrency::Init() {
    Fill(PopupShop::NoCurrency);
}

void ShopContentsCurrency::SetSufficientInit(int sufficient) {
    const std::vector<int> shown = Fill(sufficient);
    // Also keeps the division below from having a zero divisor.
    if (shown.empty())
        return;
    const auto found = std::ranges::find(shown, sufficient);
    // The place counts from 1. If the wanted currency is second of 4 sections, the position is 2 /
    // 4 - 0.1 = 0.4.
    const auto place = static_cast<float>(found == shown.end() ? 0 : found - shown.begin() + 1);
    scroll->SetVerticalPosition(place / static_cast<float>(shown.size()) - 0.1f);
}

std::vector<int> ShopContentsCurrency::Fill(int sufficient) {
    cachedComponets.HideAll();
    std::vector<int> shown;
    for (const int currency : SectionOrder) {
        // A section without products would be a bare title, so it is left out and does not count
        // towards the scroll position.
        if (ProductsOf(currency).empty() || !IsSoldHere(currency))
            continue;
        cachedComponets.Take(ComponentPrefab, scroll->Content())->Set(currency, sufficient);
        shown.push_back(currency);
    }
    return shown;
}
