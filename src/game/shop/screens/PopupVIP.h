/*
 * Wraps a ShopComponentVip in a popup: Open shows the screen and Set passes the row on, while
 * price, purchase and ownership mark stay with the component.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "game/shop/screens/ShopComponentVip.h"
#include "game/ui/UIBase.h"

/// Offers VIP.
class PopupVIP : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupVIP"};

    /// `onClose` runs whether or not anything was bought.
    static void Open(Owner owner, Callback<> onClose = {});

    void Set(int _tableIdx) const;

private:
    Ref<ShopComponentVip> vip;
    TEMPLATE_FIELDS(vip)
};
