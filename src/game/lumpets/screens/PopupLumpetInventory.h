#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Toggle.h"
#include "game/lumpets/screens/LumpetInventoryComponent.h"
#include "game/lumpets/screens/LumpetShopComponent.h"
#include "game/ui/UIBase.h"

/// The Lumpets' own screen: the player's team on one tab and the shop on the other. Its opener calls `Init`.
class PopupLumpetInventory : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupLumpetInventory"};

    enum class LumpetTab { Inven, Shop };

    void Init() const;
    void UpdateItem(int lumpetId) const { inventoryComponent->UpdateItem(lumpetId); }
    void ForceTab(LumpetTab tab);
    void ChangeTab(int tab, bool on);
    Ref<LumpetInventoryComponent> GetInventoryComponent() const { return inventoryComponent; }
    Ref<LumpetShopComponent> GetShopComponent() const { return shopComponent; }

    void OnShowBefore() override;
    void OnHideAfter() override;

private:
    void OnCreate() override;
    void MarkTab(int tab, bool selected) const;

    LumpetTab curTab = LumpetTab::Inven;

    std::vector<Ref<Toggle>> Toggles;
    /// Stands in for the shop's tab in an event.
    Ref<Node> emptyTab;
    std::vector<Ref<Node>> Contents;
    Ref<LumpetInventoryComponent> inventoryComponent;
    Ref<LumpetShopComponent> shopComponent;
    TEMPLATE_FIELDS(Toggles, emptyTab, Contents, inventoryComponent, shopComponent)
};
