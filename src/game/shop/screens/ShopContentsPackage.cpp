/*
 * Refills the package tab from the start at each `Init`: old cells are hidden, then one is taken
 * for each offer that is not sold out, in the order that `Offers` gives.
 */
#include "game/shop/screens/ShopContentsPackage.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/shop/Offers.h"
#include "game/shop/screens/ShopComponentPackage.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PackageData.h"

REGISTER_COMPONENT(ShopContentsPackage)

void ShopContentsPackage::Init() {
    Badges().ChangeOnceNotification(NotificationCategory::ShopPackage, false);
    cachedComponets.HideAll();

    for (const Shared<PackageData>& offer : Offers::InOrder()) {
        if (Offers::IsSoldOut(*offer, *Kestovan::Tables::GetTable<Kestovan::ShopPackage>()->GetData(offer->PackageIdx)))
            continue;
        // Noted before the cell is filled, so the offer is recorded even if `Set` returns false
        // and its cell stays inactive.
        MainData().NotifiedPackage.insert(offer->PackageIdx);
        const Ref<ShopComponentPackage> entry = cachedComponets.Take(ComponentPrefab, scroll->Content());
        entry->SetActive(entry->Set(offer->PackageIdx, false));
    }
}
