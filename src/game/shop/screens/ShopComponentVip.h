/*
 * Declares an entry that sells one VIP row and the shop tab that fills a list of such entries from
 * the table index paired with each.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/shop/InAppPurchaseLocation.h"
#include "game/shop/screens/IShopContents.h"

/// Sells one `ShopVip` row, or shows that VIP is owned.
class ShopComponentVip : public Component {
public:
    void Set(int _tableIdx);
    void OnPurchase();

    // Passed along with the purchase; PopupVIP changes it to popup.
    InAppPurchaseLocation location = InAppPurchaseLocation::shop;

private:
    void OnCreate() override;

    // Kept by Set so that the purchase and the redraw after it use the same row.
    int tableIdx = -1;

    Ref<Button> btn;
    /// The mark of ownership.
    Ref<Node> applying;
    Ref<Text> textPrice;
    TEMPLATE_FIELDS(btn, applying, textPrice)
};

/// The shop's VIP tab.
class ShopContentsVip : public IShopContents {
public:
    void Init() override;

private:
    struct ShopComponentInfo : TemplateFields {
        int tableIdx = 0;
        Ref<ShopComponentVip> vipComp;
        TEMPLATE_FIELDS(tableIdx, vipComp)
    };

    std::vector<ShopComponentInfo> Infos;
    TEMPLATE_FIELDS(Infos)
};
