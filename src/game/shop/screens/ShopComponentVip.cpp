/*
 * Shows and sells rows of the ShopVip table. Set draws the price and, for the VIP product, swaps
 * the buy button for the ownership mark; OnPurchase buys the same row and calls Set again on
 * success. The tab's Init just runs Set over its list.
 */
#include "game/shop/screens/ShopComponentVip.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopTables.h"
#include "game/ui/screens/PopupToastmessage.h"

REGISTER_COMPONENT(ShopComponentVip)
REGISTER_COMPONENT(ShopContentsVip)

namespace {

Maybe<const Kestovan::ShopVipData> RowOf(int tableIdx) {
    return Kestovan::Tables::GetTable<Kestovan::ShopVip>()->GetData(tableIdx);
}

} // namespace

void ShopComponentVip::OnCreate() {
    btn->OnClick.Subscribe(this, [this] { OnPurchase(); });
}

void ShopComponentVip::Set(int _tableIdx) {
    tableIdx = _tableIdx;
    const auto row = RowOf(tableIdx);
    // With no such row the entry keeps its old look, though the index is already stored.
    if (!row)
        return;
    if (const auto price = ShopSystem::PriceText(row->product_id))
        textPrice->SetText(*price);
    // Only the VIP product has an owned state here; for other products the button and the mark are
    // left alone.
    if (row->product_id != ShopSystem::VipProduct)
        return;
    const bool isOwned = GameRoot::Instance().ShopSystem->VIP;
    applying->SetActive(isOwned);
    btn->SetActive(!isOwned);
}

void ShopComponentVip::OnPurchase() {
    if (const auto row = RowOf(tableIdx))
        GameRoot::Instance().ShopSystem->InappPurchase(row->product_id, row->idx, location,
                                                       {this, [this] { Set(tableIdx); }},
                                                       [] { PopupToastmessage::Tell(Tr("str_purchase_failure")); });
}

void ShopContentsVip::Init() {
    for (const ShopComponentInfo& info : Infos)
        info.vipComp->Set(info.tableIdx);
}
