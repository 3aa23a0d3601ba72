#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/tables/TowerTables.h"
#include "game/ui/UIBase.h"

#include <optional>
#include <vector>

/// One product of the tower's shop: what it is, what it costs, and how many of it are left in this period.
class ItemTowerShop : public Component {
public:
    void Init(const Kestovan::TowerShopData& _itemData);

    void OnClickBuy();
    /// Shows a capsule's odds.
    void OnClickGachaInfo();

    /// The counter of a limited product, for a lesson to point at.
    Ref<Node> TutoGetRemainObj() const { return remainObj; }
    const std::optional<Kestovan::TowerShopData>& ItemData() const { return itemData; }

private:
    void OnCreate() override;
    /// How many of this product have been bought in the current period.
    int Purchases() const;
    /// A limited product that has been bought as often as it may be.
    bool IsSoldOut() const;
    void RefreshBuyBtn() const;

    Ref<Text> itemName;
    Ref<Image> itemImage;
    Ref<Image> itemBg;
    Ref<Text> itemValue;
    Ref<Node> remainObj;
    Ref<Text> remainCount;
    Ref<Image> costIcon;
    Ref<Text> costText;
    Ref<Button> buyBtn;
    Ref<Node> soldOutObject;
    Ref<Button> infoBtn;
    std::optional<Kestovan::TowerShopData> itemData;
    TEMPLATE_FIELDS(itemName, itemImage, itemBg, itemValue, remainObj, remainCount, costIcon, costText, buyBtn,
                    soldOutObject, infoBtn)
};

/// The tower coin shop: the products of the current period and the time until the next. The lobby's shop button opens
/// it and calls `Init`; a new period calls `Init` again while it is loaded.
class PopupTowerShop : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerShop"};

    /// Lists the current group's products in table order, and puts the shop's red dot out.
    void Init();
    void SetRemainText() const;

    /// The counter of the first limited product, for the lesson on the shop; nothing when no product is limited.
    Ref<Node> TutoGetLimitItem() const;
    const std::vector<Ref<ItemTowerShop>>& Items() const { return itemList; }

private:
    void OnCreate() override;
    void Clear();
    void Update() override;

    Prototype<ItemTowerShop> item;
    Ref<Node> itemHolder;
    std::vector<Ref<ItemTowerShop>> itemList;
    Ref<Text> remainTime;
    /// The tower bar's back arrow, which closes the shop as its cross does.
    OptionalRef<Button> backBtn;
    TEMPLATE_FIELDS(item, itemHolder, remainTime, backBtn)
};
