#include "game/shop/screens/PopupPackage.h"

#include "engine/scene/Component.h"
#include "game/shop/InAppPurchaseLocation.h"
#include "game/ui/badges/GameNotificationSystem.h"

REGISTER_COMPONENT(PopupPackage)
REGISTER_COMPONENT(PopupPackageStarter)

void PopupPackage::Set(int idx) {
    package->SetActive(true);
    const bool isOnOffer = package->Set(idx, true, {this, [this] { Hide(); }});
    package->location = InAppPurchaseLocation::popup;
    Badges().UpdateNotification(NotificationCategory::ShopPackage);
    // The entry still holds the goods of the offer before, and must not sell them as this product.
    if (!isOnOffer)
        Hide();
}
