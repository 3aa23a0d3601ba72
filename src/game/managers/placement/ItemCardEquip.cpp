/*
 * Binds a list cell to one manager and one target facility, then turns taps into callbacks for the
 * owning list. SetData stores both indices first, since the badge and speed helpers read them from
 * the members. A tap on an unlocked card opens its equip or unequip button; a locked card leads to
 * the upgrade popup instead. The cell can be bound again to another manager, so its state is reset
 * on each successful binding.
 */
#include "game/managers/placement/ItemCardEquip.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/stage/StageLookups.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UISystem.h"
#include "game/userdata/records/FacilityData.h"

REGISTER_COMPONENT(ItemCardEquip)

void ItemCardEquip::OnCreate() {
    btnCard->OnClick.Subscribe(this, [this] { OnClickCard(); });
    btnEquip->OnClick.Subscribe(this, [this] { OnClickEquip(); });
    btnUnEquip->OnClick.Subscribe(this, [this] { OnClickUnEquip(); });
    btnInfo->OnClick.Subscribe(this, [this] { OnClickCardInfo(); });
}

void ItemCardEquip::SetData(int manager, int facility) {
    const auto row = ManagerCards::Row(manager);
    // An unknown manager leaves the cell as it was, with its former manager still bound.
    if (!row)
        return;
    managerIdx = manager;
    facilityIdx = facility;
    ShowOtherSeat();
    // The state is reset directly, since ChangeState returns early when it is already None and
    // would not hide the buttons.
    state = State::None;
    selectBtn->SetActive(false);

    // The inner card gets ShowSpeed as a callback so that the speed, which this cell draws itself,
    // can be redrawn along with it.
    inventory->SetData(manager, {this, [this] { ShowSpeed(); }}, false);
    inventory->OnBuyRefresh = {this, [this](int) { OnBuyRefresh(managerIdx); }};
    ShowSpeed();

    const bool atHome = row->facility_idx == facility;
    facilityIcon->look = atHome ? Look::Normal : Look::Grey;
    if (facilityIconBG)
        facilityIconBG->look = facilityIcon->look;
    multiValueRoot->color = Config::GetImageColor(atHome ? "Card_Benefit_Best" : "Card_Benefit_Normal");
}

void ItemCardEquip::ShowOtherSeat() const {
    const Shared<FacilityData> other = ProjectUtility::FacilityThatSeats(managerIdx, facilityIdx);
    matchingObj->SetActive(other != nullptr);
    if (!other)
        return;
    workingFacilityIcon->SetSprite(FacilityIcon(other->FacilityIndex));
    matchingText->SetText(Tr("str_itemcard_equip"));
}

void ItemCardEquip::ShowSpeed() const {
    multiValue->SetText(FormatPercent(ProjectUtility::GetManagerBuffValue(managerIdx, false, facilityIdx)));
    // The row is used unchecked, which holds because SetData stores only managers that have one.
    multiValueImg->SetSprite(ManagerCards::BuffIcon(ManagerCards::Row(managerIdx)->buff_idx));
}

void ItemCardEquip::ChangeState(State next) {
    if (next == state)
        return;
    state = next;
    selectBtn->SetActive(state == State::Equip);
    // The badge doubles as the record of being seated elsewhere: while it is active the cell
    // offers unequip, otherwise equip.
    btnUnEquip->SetActive(matchingObj->IsActiveSelf());
    btnEquip->SetActive(!matchingObj->IsActiveSelf());
}

void ItemCardEquip::SetSelect(bool value, int number) const {
    selectObj->SetActive(value);
    selectIdxText->SetText(std::to_string(number));
}

void ItemCardEquip::OnClickCard() {
    // Listeners run before the state changes, so one that resets the cells does not close the
    // buttons this tap is about to open.
    OnClick(managerIdx);
    if (inventory->IsLock())
        OnClickCardInfo();
    else
        ChangeState(State::Equip);
}

void ItemCardEquip::OnClickEquip() {
    // The buttons are closed first, because the listener may rebind this cell and a later change
    // would then hit the new manager.
    ChangeState(State::None);
    OnEquip(managerIdx);
}

void ItemCardEquip::OnClickUnEquip() {
    ChangeState(State::None);
    OnUnEquip(managerIdx);
}

void ItemCardEquip::OnClickCardInfo() {
    ChangeState(State::None);
    // A refresh sorts the list, and this cell may show another manager by the next one.
    Screens().OpenUI<PopupManagerUpgrade>(this, [this, shown = managerIdx](const Ref<PopupManagerUpgrade>& popup) {
        // Both the popup's content and its refresh use the captured index, so they name the same
        // manager even if the cell is bound again in between.
        popup->SetData(shown);
        popup->OnRefresh = {this, [this, shown] { OnBuyRefresh(shown); }};
    });
}
