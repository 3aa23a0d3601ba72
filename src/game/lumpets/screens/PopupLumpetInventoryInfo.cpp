#include "game/lumpets/screens/PopupLumpetInventoryInfo.h"

REGISTER_COMPONENT(PopupLumpetInventoryInfo)

void PopupLumpetInventoryInfo::OnCreate() {
    UIBase::OnCreate();
    fireBtn->OnClick.Subscribe(this, [this] {
        fireAction();
        Hide();
    });
}

void PopupLumpetInventoryInfo::Init(int lumpetId, int slotId, Callback<> onFire) {
    fireAction = std::move(onFire);
    item->Init(lumpetId, ItemLumpetInventoryList::ELumpetSlotInventory::InventoryUsing, slotId);
}
