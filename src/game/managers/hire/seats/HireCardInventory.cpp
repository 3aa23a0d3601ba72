/*
 * Passes on a tap with the manager shown at that moment, and changes no tick itself: its owner
 * answers through ShowCheck.
 */
#include "game/managers/hire/seats/HireCardInventory.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(HireCardInventory)

void HireCardInventory::OnCreate() {
    CheckBox_btn->OnClick.Subscribe(this, [this] { OnClickCheck(manageridx); });
}

void HireCardInventory::ShowCheck(bool ticked, bool isFull) const {
    CheckMark->SetActive(ticked);
    CheckBox_btn->SetInteractable(ticked || !isFull);
}
