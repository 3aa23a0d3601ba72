/*
 * Shows one inventory cell and, on a click, runs the stored action before hiding itself.
 */
#include "game/lumpets/screens/PopupLumpetInventoryInfo.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "game/lumpets/screens/ItemLumpetInventoryList.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PopupLumpetInventoryInfo)

void PopupLumpetInventoryInfo::OnCreate() {
    UIBase::OnCreate();
    // The handler reads `fireAction` at the click, so one subscription serves whichever action
    // `Init` stored last.
    fireBtn->OnClick.Subscribe(this, [this] {
        fireAction();
        Hide();
    });
}

void PopupLumpetInventoryInfo::Init(int lumpetId, int slotId, Callback<> onFire) {
    fireAction = std::move(onFire);
    item->Init(lumpetId, ItemLumpetInventoryList::ELumpetSlotInventory::InventoryUsing, slotId);
}
