/*
 * Opens the VIP popup on the row ShopVipTableIdx and hands it to the embedded component, which
 * does the selling.
 */
#include "game/shop/screens/PopupVIP.h"

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/shop/InAppPurchaseLocation.h"
#include "game/shop/ShopSystem.h"
#include "game/stage/StageValues.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(PopupVIP)

void PopupVIP::Open(Owner owner, Callback<> onClose) {
    Screens().OpenUI<PopupVIP>(
        std::move(owner), [](const Ref<PopupVIP>& popup) { popup->Set(ShopSystem::ShopVipTableIdx); },
        std::move(onClose), true, ProjectUtility::GetRunStage());
}

void PopupVIP::Set(int _tableIdx) const {
    vip->Set(_tableIdx);
    // The component starts with the shop as its location, so purchases made here have to be marked
    // as the popup's.
    vip->location = InAppPurchaseLocation::popup;
}
