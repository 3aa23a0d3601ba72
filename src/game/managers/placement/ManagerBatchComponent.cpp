/*
 * Draws one placement seat and interprets taps on it according to its state. SetManagerIcon binds
 * a manager or empties the seat, and a subscription to the owned record then keeps level, count
 * and slider current through UpdateManagerCnt. ChangeState switches the menu, arrow and lock
 * nodes. Choosing and removing managers is passed on through events that carry the seat's index,
 * so the owner decides what happens.
 */
#include "game/managers/placement/ManagerBatchComponent.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/placement/PopupManagerSituate.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/stage/StageLookups.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UISystem.h"
#include "game/userdata/records/ManagerData.h"

REGISTER_COMPONENT(ManagerBatchComponent)

void ManagerBatchComponent::OnCreate() {
    btn->OnClick.Subscribe(this, [this] { OnClick(); });
    unEquipBtn->OnClick.Subscribe(this, [this] { OnClickUnEquip(); });
    infoBtn->OnClick.Subscribe(this, [this] { OnClickInfo(); });
}

void ManagerBatchComponent::ChangeState(State next) {
    // This reads managerIdx, so a new manager has to be stored before the state is changed.
    equipSet->SetActive(managerIdx > 0);
    MenuObject->SetActive(next == State::Menu);
    Arrow->SetActive(next == State::Batch);
    LockObj->SetActive(next == State::Lock);
    state = next;
}

void ManagerBatchComponent::SetManagerIcon(int manager, int facility) {
    // Drops the subscription to the previous manager's count; otherwise that manager's changes
    // would go on redrawing a seat that now shows someone else.
    disposables.Renew();
    managerIdx = manager;
    // A locked seat keeps its state here, so binding a manager does not unlock it.
    if (!IsLock())
        ChangeState(State::Idle);

    const auto row = ManagerCards::Row(manager);
    // A locked seat is drawn as empty whichever manager is passed.
    if (IsLock() || !row) {
        bottleCap->SetSprite(Config::GetDynamicImg("Dynamic_Bg_ManagerPlace_Empty"));
        facilityIconRoot->SetActive(false);
        ShowFilled(false);
        return;
    }

    facilityIdx = facility;
    ShowFilled(true);
    managerIcon->SetData(manager);
    bottleCap->SetSprite(Config::GetManagerBottomImg(row->manage_grade));
    textManagerName->SetText(Tr(row->name));
    if (const Shared<ManagerData> record = ManagerCards::Owned(manager))
        record->ManagerCntProperty.Subscribe(disposables, [this](int count) { UpdateManagerCnt(count); });

    const bool atHome = row->facility_idx == facilityIdx;
    // The facility icon appears only for a manager who is at home here, so its presence marks a
    // match.
    facilityIconRoot->SetActive(atHome);
    facilityIcon->SetSprite(FacilityIcon(row->facility_idx));
    SpeedTextBg->color = Config::GetImageColor(atHome ? "Card_Benefit_Best" : "Card_Benefit_Normal");
    SpeedText->SetText(FormatPercent(ProjectUtility::GetManagerBuffValue(manager, false, facilityIdx)));
}

void ManagerBatchComponent::ShowFilled(bool filled) const {
    equipSet->SetActive(filled);
    EmptyRoot->SetActive(!filled);
    ManagerRoot->SetActive(filled);
    SpeedTextBg->SetActive(filled);
}

void ManagerBatchComponent::UpdateManagerCnt(int count) const {
    const Shared<ManagerData> record = ManagerCards::Owned(managerIdx);
    const int level = record ? record->ManagerLv : 1;
    const auto upgrade = ManagerCards::UpgradeRow(managerIdx, level);
    // Without an upgrade row the need becomes the largest int, which no count can exceed, so the
    // upgrade mark stays off.
    const int need = upgrade ? upgrade->need_card_count : std::numeric_limits<int>::max();
    const auto row = ManagerCards::Row(managerIdx);
    const bool atTop = row && level >= row->max_level;

    textManagerLv->SetText(std::to_string(level));
    // Below the top level, 3 cards with a need of 10 read "3" and "/10". At the top level "MAX"
    // replaces the count, the need is hidden and the slider is full.
    textManagerCnt->SetText(atTop ? "MAX" : std::to_string(count));
    textManagerCntMax->SetActive(!atTop);
    textManagerCntMax->SetText(Format("/{0}", need));
    upgradePossible->SetActive(!atTop && count > need);
    sliderManagerCnt->SetValue(atTop ? 1 : ManagerCards::Progress(count, need));
}

void ManagerBatchComponent::SetSynergyEffect(bool value) const {
    for (const Ref<Node>& effect : SynergyEffects)
        effect->SetActive(value);
}

void ManagerBatchComponent::SetNotiEnable(bool value) const {
    for (const Ref<Node>& dot : notiIcons)
        dot->SetActive(value);
}

void ManagerBatchComponent::SetLock(int unLockStage) {
    // The state has to be Lock before SetManagerIcon runs, or that call would set the seat to
    // Idle. Passing -1 then clears the manager and hides the filled parts.
    ChangeState(State::Lock);
    SetManagerIcon(-1, -1);
    SetSynergyEffect(false);
    textUnLockStage->SetText(Tr("str_unlock_stage", unLockStage));
}

void ManagerBatchComponent::OnClick() {
    // In Batch the tap picks this seat, filled or not. Otherwise a filled seat toggles its menu,
    // while an empty idle seat and a locked one ignore the tap.
    if (state == State::Batch)
        SelectSlotEvent(Idx);
    else if (state == State::Menu)
        ChangeState(State::Idle);
    else if (state == State::Idle && managerIdx > 0)
        ChangeState(State::Menu);
}

void ManagerBatchComponent::OnClickUnEquip() const {
    if (managerIdx >= 0)
        UnEquipEvent(Idx);
}

void ManagerBatchComponent::OnClickInfo() {
    ChangeState(State::Idle);
    // The seat index is copied and the placement popup is looked up on closing, so the redraw does
    // not touch this component and does nothing if that popup is gone.
    const auto redraw = [seat = Idx] {
        if (const auto placement = Screens().GetUI<PopupManagerSituate>())
            placement->UpdateManager(seat, true);
    };
    Screens().OpenUI<PopupManagerUpgrade>(
        this, [this](const Ref<PopupManagerUpgrade>& popup) { popup->SetData(managerIdx); }, redraw);
}
