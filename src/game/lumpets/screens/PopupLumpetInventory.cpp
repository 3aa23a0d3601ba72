/*
 * Switches between the shop page and the inventory page and fills both. A toggle reports to
 * ChangeTab, which shows or hides its page and marks the tab. curTab outlives the calls: it is
 * applied before each showing and goes back to the inventory after hiding.
 */
#include "game/lumpets/screens/PopupLumpetInventory.h"

#include "engine/base/Math.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/tower/lobby/PopupTowerLumpetSelect.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(PopupLumpetInventory)

void PopupLumpetInventory::OnCreate() {
    UIBase::OnCreate();
    for (int tab = 0; tab < Count(Toggles); ++tab) {
        // Switched off before the handler is attached, then ChangeTab is called directly, so each
        // page starts hidden whatever the toggle reports. Toggles and Contents must share one
        // order, that of LumpetTab.
        Toggles[tab]->SetOn(false);
        Toggles[tab]->OnValueChanged.Subscribe(this, [this, tab](bool on) { ChangeTab(tab, on); });
        ChangeTab(tab, false);
    }
    emptyTab->SetActive(LumpetDisplay::InEvent());
    Toggles.at(static_cast<int>(LumpetTab::Shop))->SetActive(!LumpetDisplay::InEvent());
}

void PopupLumpetInventory::Init() const {
    shopComponent->Init();
    inventoryComponent->Init();
}

void PopupLumpetInventory::OnShowBefore() {
    UIBase::OnShowBefore();
    ForceTab(curTab);
}

void PopupLumpetInventory::OnHideAfter() {
    UIBase::OnHideAfter();
    // The tower's team list follows the roster that changed here.
    if (const auto team = Screens().GetUI<PopupTowerLumpetSelect>(); team && team->data)
        team->Init(*team->data);
    curTab = LumpetTab::Inven;
}

void PopupLumpetInventory::ForceTab(LumpetTab tab) {
    const int chosen = static_cast<int>(tab);
    MarkTab(chosen, true);
    // The page itself is shown by ChangeTab, through the toggle's change event.
    Toggles.at(chosen)->SetOn(true);
    curTab = tab;
}

void PopupLumpetInventory::ChangeTab(int tab, bool on) {
    // The tab being left reports too, with false, and must not overwrite the choice.
    if (on)
        curTab = static_cast<LumpetTab>(tab);
    Contents.at(tab)->SetActive(on);
    MarkTab(tab, on);
}

void PopupLumpetInventory::MarkTab(int tab, bool selected) const {
    const auto animator = Toggles.at(tab)->GetComponent<Animator>();
    // The opposite trigger is cleared first, so one still pending cannot undo the new mark.
    animator->ResetTrigger(selected ? "Normal" : "Selected");
    animator->SetTrigger(selected ? "Selected" : "Normal");
}
