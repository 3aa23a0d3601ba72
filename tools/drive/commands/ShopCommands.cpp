/*
 * Script lines that open the shop and its offers, give the player VIP, and read back offers, items
 * and VIP. The commands for offers and VIP work on the running game's ShopSystem, so they need a
 * game that has started, while the values for offers and items look into the records. Starting
 * offers and opening one are separate steps: `offer` does not check that `offers` has made it.
 */
#include "drive/Command.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/shop/Offers.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/screens/PopupInsufficient.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/shop/screens/PopupShop.h"
#include "game/shop/screens/PopupVIP.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/PackageData.h"

namespace Drive {

namespace {

ShopSystem& Shop() {
    return *GameRoot::Instance().ShopSystem;
}

} // namespace

DRIVE_COMMAND("shop", "opens the shop", [] { Screens().OpenUI<PopupShop>(); });
DRIVE_COMMAND("offers STAGE", "starts the timed offers that this stage has reached",
              [](int stage) { Shop().AssignPackage(stage); });
DRIVE_COMMAND("offer PACKAGE", "opens that offer's popup", [](int idx) {
    // The starter package has a popup class of its own; all other numbers share the general one.
    if (idx == ShopSystem::StarterPackateIdx)
        PopupPackage::Open<PopupPackageStarter>(&Shop(), idx);
    else
        PopupPackage::Open<PopupPackage>(&Shop(), idx);
});
DRIVE_COMMAND("vip-offer", "opens the VIP popup", [] { PopupVIP::Open(&Shop()); });
DRIVE_COMMAND("make-vip", "gives the player VIP", [] {
    // The purchase has to be on record before Init runs, so that ShopSystem starts afresh with the
    // VIP product among the purchases.
    UserData().BuyInappIds.emplace_back(ShopSystem::VipProduct);
    Shop().Init();
});
DRIVE_COMMAND("lacking CURRENCY", "says that the player lacks it",
              [](int currency) { PopupInsufficient::Open(currency); });

DRIVE_VALUE("vip", "the player has VIP", [] { return Shop().VIP; });
DRIVE_VALUE("offer-time PACKAGE", "seconds left of that offer; -1 when it was never made", [](int idx) {
    const Shared<PackageData> offer = Offers::Find(Offers::Current(), idx);
    // The -1 keeps an offer that was never made apart from one with 0 seconds left.
    return offer ? offer->RemainTimeProperty.Get() : -1;
});
DRIVE_VALUE("items ITEM", "how many of that item the player has", [](int idx) {
    const Shared<ItemData> item = CurMode().FindItem(idx);
    return item ? item->Count : 0;
});

} // namespace Drive
