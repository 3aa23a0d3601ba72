/*
 * Declares a tab that fills a scroll view with one cell per package on offer, taken from a cache
 * that `Init` clears from view before each refill.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "game/shop/screens/IShopContents.h"
#include "game/shop/screens/ShopComponentPackage.h"
#include "game/ui/CellCache.h"

/// The shop's tab of packages.
class ShopContentsPackage : public IShopContents {
public:
    void Init() override;

private:
    CellCache<ShopComponentPackage> cachedComponets;

    Ref<ScrollView> scroll;
    Prototype<ShopComponentPackage> ComponentPrefab;
    TEMPLATE_FIELDS(scroll, ComponentPrefab)
};
