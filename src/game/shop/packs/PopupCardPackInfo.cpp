/*
 * Fills the popup for one pack with its art, guarantee and odds, then hands the row to the sale
 * component, which does the buying. Hiding the popup ends the sale's subscriptions, so Set has to
 * be called for each showing.
 */
#include "game/shop/packs/PopupCardPackInfo.h"

#include "engine/base/Format.h"
#include "engine/scene/Component.h"
#include "game/shop/packs/CardPackSale.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PopupCardPackInfo)

void PopupCardPackInfo::Set(int cardPackIdx) {
    const auto row = Kestovan::Tables::GetTable<Kestovan::ShopCardpack>()->GetData(cardPackIdx);
    if (!row) {
        // The pack that it showed before is not for sale under another's index.
        sale->Clear();
        return;
    }

    packArt->SetSkin(row->resource_prefeb);
    // Two lookups: grade 3 gives the key "str_manager_grade3", and its translation is put into the
    // confirmation sentence.
    textFixedMessage->SetText(
        Tr("str_shop_cardpack_confirmation_grade", Tr(Format("str_manager_grade{0}", row->guarantee_grade))));
    textTitle->SetText(Tr(row->name));

    const auto [normal, rare, unique] = CardPackSale::OddsTexts(row->random_card_idx);
    textNormalRate->SetText(normal);
    textRareRate->SetText(rare);
    textUniqueRate->SetText(unique);

    sale->Set(*row);
    // When the notice of too few gems closes, this popup closes with it. Assigning replaces the
    // earlier handler, so repeated calls do not pile up.
    sale->OnInsufficientClosed = {this, [this] { Hide(); }};
}

void PopupCardPackInfo::OnHideAfter() {
    UIBase::OnHideAfter();
    // Shown again, it is given its pack again.
    sale->StopFollowing();
}
