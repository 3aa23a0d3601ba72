/*
 * Lets the player put together a team for one facility in a copy, `equipManagerIdx`, and writes it
 * to the record when it is applied. `SetFacility` loads the copy, fills both lists and then draws
 * the seats. From then on a change of a seat goes through `UpdateManager`, which redraws the seat,
 * the figures, the owned list and the notices in that order. A card starts placing, a tap on an
 * open seat ends it, and leaving with a changed copy asks first.
 */
#include "game/managers/placement/PopupManagerSituate.h"

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/RecycleScrollRect.h"
#include "game/core/Config.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/placement/BuffPreview.h"
#include "game/managers/placement/ItemCardEquip.h"
#include "game/managers/placement/ManagerBatchComponent.h"
#include "game/managers/placement/ManagerTeam.h"
#include "game/managers/placement/PopupManagerChange.h"
#include "game/stage/StageValues.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(PopupManagerSituate)

using Kestovan::ManagerBasicData;
using Placement::Nobody;

namespace {

/// The options of both sort choices.
constexpr std::array nameArray{"str_popup_managersituate_sort_buff1", "str_popup_managersituate_sort_buff2"};
// The position in `nameArray` of the choice that sorts the fastest first, so the two must change
// together. The other option sorts the slowest first.
constexpr int FastestFirst = 0;

// Without a row the condition is stage 0, so the seat is not held back.
int UnlockStage(Config::ContentsOpenType seat) {
    const auto row = Kestovan::Tables::GetTable<Kestovan::ContentsOpen>()->GetData(NameOf(seat));
    return row ? row->condition_stage : 0;
}

ManagerRows::const_iterator FindIn(const ManagerRows& managers, int managerIdx) {
    return std::ranges::find(managers, managerIdx, &ManagerBasicData::manager_idx);
}

} // namespace

PopupManagerSituate::PopupManagerSituate() {
    BIND_FIELDS(managerSlots, shelves, haveScrollRect, buyScrollRect, slotPrefab, buyListObj, noManagerText, dropdown,
                dropdownBuy, ApplyBtn, AutoEquipBtn, synergyBtn, deselectBtn, SelectDim, synergyTooltip,
                textFacilityName, textTitleInfoName, textObjectValueName, textObjectValue, textBuffName, textBuffValue,
                textProductTime, textAutoValue, textSynergyValue, synergyBuffTexts, synergyFontMaterial,
                autoConditionSlider, AutoObject, imgFacilityProperty, productBuffValue, productTimeValue);
}

void PopupManagerSituate::Open(const Ref<InGameFacilityBase>& facility) {
    if (facility && Placement::RecordOf(facility->FacilityIndex))
        Screens().OpenUI<PopupManagerSituate>(
            facility, [facility](const auto& popup) { popup->SetFacility(facility); }, {}, true,
            ProjectUtility::GetRunStage());
}

void PopupManagerSituate::OnCreate() {
    UIBase::OnCreate();
    // Drops whatever was subscribed before, so that a tap on close runs only the handler below,
    // which asks about a changed team.
    closeBtn->OnClick.Clear();
    closeBtn->OnClick.Subscribe(this, [this] { OnClickCloseBtn(); });
    ApplyBtn->OnClick.Subscribe(this, [this] { OnClickApply(Nobody); });
    AutoEquipBtn->OnClick.Subscribe(this, [this] { OnClickAutoEquip(); });
    synergyBtn->OnClick.Subscribe(this, [this] { OnClickSynergy(); });
    deselectBtn->OnClick.Subscribe(this, [this] { OnClickDeselect(); });

    for (const Ref<Dropdown>& choice : {dropdown, dropdownBuy})
        choice->SetOptions({Tr(nameArray[0]), Tr(nameArray[1])});
    dropdown->OnValueChanged.Subscribe(this, [this](int option) { OnChangeDropdown(option); });
    dropdownBuy->OnValueChanged.Subscribe(this, [this](int option) { OnChangeBuyDropdown(option); });
    haveScrollRect->OnDragIndex = [this](int index, const Ref<Node>& cell) { FillOwnedCell(index, cell); };
    buyScrollRect->OnDragIndex = [this](int index, const Ref<Node>& cell) { FillBuyCell(index, cell); };

    // Puts each seat at the position of its `Idx`, because the code from `LockSeats` on uses a
    // seat number as a position in this vector.
    std::ranges::sort(managerSlots, {}, [](const Ref<ManagerBatchComponent>& seat) { return seat->Idx; });
    LockSeats();
}

void PopupManagerSituate::LockSeats() {
    const int stage = CurMode().StageData->StageIdx;
    const auto lockUntil = [&](int seat, int unlockStage) {
        if (stage >= unlockStage)
            return;
        managerSlots.at(seat)->SetLock(unlockStage);
        MaxSlot = seat;
    };
    // The last seat is tested first so that `MaxSlot` ends at the lowest locked seat. With both
    // locked it goes from 3 to 2 to 1; the other way round it would end at 2 with one seat open.
    lockUntil(2, UnlockStage(Config::ContentsOpenType::manager_equip_slot3));
    lockUntil(1, UnlockStage(Config::ContentsOpenType::manager_equip_slot2));
    // The seats are drawn from the last to the first, so this puts the locked ones under the dim.
    SelectDim->SetSiblingIndex(Config::Slot_MAX - MaxSlot);
}

void PopupManagerSituate::OnShowAfter() {
    UIBase::OnShowAfter();
    // Undoes the lock that `SetFacility` puts on the list while the popup is appearing.
    haveScrollRect->SetEnabled(true);
    haveScrollRect->SetHorizontalPosition(0);
    haveScrollRect->SetVerticalPosition(1);
}

void PopupManagerSituate::Update() {
    if (Input::PointerWentDown())
        synergyTooltip->SetActive(false);
}

// The copy must be loaded before the lists and seats, which are built from it.
// `ShowPresentFigures` comes after `UpdateSlotPos`, since drawing a seat also runs
// `UpdateBenefit`. That would otherwise leave its own figures and arrows on show, measured against
// values that had not been taken yet.
void PopupManagerSituate::SetFacility(const Ref<InGameFacilityBase>& facility) {
    facilityBase = facility;
    const Shared<FacilityData> record = Placement::RecordOf(TargetFacilityIdx());
    if (!record) {
        Log::Warning("There is no facility to place managers on");
        return Hide();
    }

    // The list is freed again when the popup has finished appearing.
    haveScrollRect->SetEnabled(!IsAppearing());
    shelves->SetVerticalPosition(1);
    SelectDim->SetActive(false);
    synergyTooltip->SetActive(false);
    equipManagerIdx = Placement::TeamOf(*record);
    // `UpdateSlotPos` shows again the seats that this facility uses.
    for (const Ref<ManagerBatchComponent>& seat : managerSlots)
        seat->SetActive(false);

    UpdateAuto();
    ShowNames();
    RefreshList();
    UpdateSlotPos();
    ShowPresentFigures();
    StartRoutine(RebuildViews());
}

int PopupManagerSituate::TargetFacilityIdx() const {
    return facilityBase ? facilityBase->FacilityIndex : -1;
}

// The seats.

void PopupManagerSituate::UpdateSlotPos() {
    for (int idx = 0; idx < Count(managerSlots); ++idx) {
        // A seat for which the facility returns nothing stays hidden and gets no handlers.
        if (!facilityBase || !facilityBase->GetManager(idx))
            continue;
        UpdateManager(idx, true);
        ManagerBatchComponent& seat = *managerSlots[idx];
        seat.SetActive(true);
        seat.UnEquipEvent = [this](int emptied) { Assign(emptied, Nobody); };
        // `selectManagerIdx` is read when the seat is tapped, not here, so the handler places
        // whichever manager was chosen last.
        seat.SelectSlotEvent = [this](int chosen) {
            Assign(chosen, selectManagerIdx);
            SetPlacing(false);
        };
    }
}

// Changes the copy only. Placing starts from the owned list, which leaves out seated managers, so
// the same manager is not put on two seats this way. Whoever sat here before returns to that list
// through `UpdateManager`.
void PopupManagerSituate::Assign(int seat, int managerIdx) {
    equipManagerIdx.at(seat) = managerIdx;
    UpdateManager(seat, true);
}

// A locked seat returns early, even with `update`, so a full refresh has to be asked for on an
// open one. The list is split again before the notices, because `UpdateNotification` looks for
// free managers in `listBasicData`.
void PopupManagerSituate::UpdateManager(int idx, bool update) {
    if (idx >= Config::Slot_MAX || managerSlots.at(idx)->IsLock())
        return;
    const int manager = equipManagerIdx[idx];
    managerSlots[idx]->SetManagerIcon(manager, TargetFacilityIdx());
    managerSlots[idx]->SetSynergyEffect(ProjectUtility::IsSynergyManager(manager, TargetFacilityIdx()));
    if (!update)
        return;
    UpdateAuto();
    UpdateBenefit();
    OnChangeDropdown(dropdownIdx);
    UpdateNotification();
}

// Returns the first match: in {7, -1, -1}, manager 7 gives 0 and `Nobody` gives 1.
int PopupManagerSituate::FindEquipManagerSlot(int managerIdx) const {
    const auto seat = std::ranges::find(equipManagerIdx, managerIdx);
    return seat == equipManagerIdx.end() ? -1 : static_cast<int>(seat - equipManagerIdx.begin());
}

// A manager working elsewhere needs a yes first. Even then it only becomes ready for placing; it
// keeps its old seat until `OnClickApply` writes the team.
void PopupManagerSituate::AskToPlace(int managerIdx) {
    if (!ProjectUtility::IsEquipManager(managerIdx, TargetFacilityIdx()))
        return StartPlacing(managerIdx);
    Screens().OpenUI<PopupManagerChange>(this, [this, managerIdx](const Ref<PopupManagerChange>& popup) {
        popup->SetData(managerIdx);
        popup->OnOk = {this, [this, managerIdx] { StartPlacing(managerIdx); }};
    });
}

void PopupManagerSituate::StartPlacing(int managerIdx) {
    selectManagerIdx = managerIdx;
    SetPlacing(true);
}

// Locked seats keep their state, so they are never offered for placing.
void PopupManagerSituate::SetPlacing(bool placing) const {
    SelectDim->SetActive(placing);
    for (const Ref<ManagerBatchComponent>& seat : managerSlots)
        if (!seat->IsLock())
            seat->ChangeState(placing ? ManagerBatchComponent::State::Batch : ManagerBatchComponent::State::Idle);
}

// Without a selected card this does nothing, not even end placing; `OnClickDim` ends placing
// regardless of the card.
void PopupManagerSituate::OnClickDeselect() {
    if (!selectItemCard)
        return;
    SetPlacing(false);
    selectItemCard->ChangeState(ItemCardEquip::State::None);
    selectItemCard = nullptr;
}

void PopupManagerSituate::OnClickAutoEquip() {
    const ManagerRows best = Placement::AutoEquipOrder(TargetFacilityIdx());
    // Fills the open seats only, and empties those for which no manager is left. With two open
    // seats and one candidate, seat 0 gets it and seat 1 gets `Nobody`.
    for (int seat = 0; seat < MaxSlot; ++seat)
        equipManagerIdx[seat] = seat < Count(best) ? best[seat]->manager_idx : Nobody;
    // The first two calls only redraw their seats, so the lists and figures are worked out once.
    // Seat 0 carries the full update because `LockSeats` never locks it.
    UpdateManager(2, false);
    UpdateManager(1, false);
    UpdateManager(0, true);
}

// The lists.

void PopupManagerSituate::RefreshList() {
    listBasicData = Placement::Fitting(TargetFacilityIdx(), true);
    // `UpdateEquipList` puts this list back into the owned one, which already holds everybody
    // after the line above, so leftovers would appear twice.
    listEquipBasicData.clear();
    // Asked before the seated managers are taken out, so the text means that no owned manager
    // fits, not that all of them are seated.
    noManagerText->SetActive(listBasicData.empty());
    dropdown->SetValueSilently(FastestFirst);
    OnChangeDropdown(FastestFirst);

    listBuyData = Placement::Fitting(TargetFacilityIdx(), false);
    buyListObj->SetActive(!listBuyData.empty());
    dropdownBuy->SetValueSilently(FastestFirst);
    OnChangeBuyDropdown(FastestFirst);
}

void PopupManagerSituate::UpdateEquipList() {
    const auto isSeated = [this](const ManagerBasicData* manager) {
        return FindEquipManagerSlot(manager->manager_idx) >= 0;
    };
    // Joins both lists and splits them anew by the present copy, so managers move either way. With
    // {4, 9} listed, {5} seated and a copy of {9, -1, -1}, the joined {4, 9, 5} becomes {4, 5} and
    // {9}. Returning managers land at the end, so the list must be sorted afterwards.
    listBasicData.insert(listBasicData.end(), listEquipBasicData.begin(), listEquipBasicData.end());
    listEquipBasicData.clear();
    std::ranges::copy_if(listBasicData, std::back_inserter(listEquipBasicData), isSeated);
    std::erase_if(listBasicData, isSeated);
}

void PopupManagerSituate::OnChangeDropdown(int option) {
    UpdateEquipList();
    dropdownIdx = option;
    Placement::SortForList(listBasicData, TargetFacilityIdx(), option == FastestFirst);
    ShowList(*haveScrollRect, listBasicData);
}

void PopupManagerSituate::OnChangeBuyDropdown(int option) {
    dropdownBuyIdx = option;
    Placement::SortForList(listBuyData, TargetFacilityIdx(), option == FastestFirst);
    ShowList(*buyScrollRect, listBuyData);
}

void PopupManagerSituate::ShowList(RecycleScrollRect& view, const ManagerRows& managers) const {
    // Equal counts do not mean equal contents: exchanging a seated manager for a listed one keeps
    // the count, so the cells are still refreshed.
    if (view.dataSize() == Count(managers))
        view.Refresh();
    else
        view.SetSlotObject(slotPrefab, Count(managers));
}

Routine PopupManagerSituate::RebuildViews() {
    // The views know how many cells they need only once they have been laid out.
    co_await Wait::EndOfFrame();
    co_await Wait::NextFrame();
    co_await Wait::EndOfFrame();
    // The counts are read after the waits, so changes made to the lists in the meantime are
    // included.
    haveScrollRect->SetSlotObject(slotPrefab, Count(listBasicData));
    buyScrollRect->SetSlotObject(slotPrefab, Count(listBuyData));
}

void PopupManagerSituate::FillOwnedCell(int index, const Ref<Node>& cell) {
    if (index >= Count(listBasicData))
        return;
    const Ref<ItemCardEquip> card = cell->GetComponent<ItemCardEquip>();
    card->SetData(listBasicData[index]->manager_idx, TargetFacilityIdx());
    // Cells are reused for other managers, so each fill replaces the handlers. They take the
    // manager from the card instead of keeping the index.
    card->OnClick = [this, card](int) {
        // Must come before the assignment, or it would deselect the card that was just tapped. It
        // also ends placing for the earlier card.
        OnClickDeselect();
        selectItemCard = card;
    };
    card->OnEquip = [this](int manager) { AskToPlace(manager); };
    card->OnUnEquip = [this, card](int manager) {
        // Takes the manager off its seat at once instead of in the copy, so closing without
        // applying does not bring it back.
        ProjectUtility::UnEquipManager(manager, -1);
        card->SetData(manager, TargetFacilityIdx());
    };
    card->OnBuyRefresh = [this](int manager) {
        // Sorting may move the manager, so its new place is looked up afterwards.
        OnChangeDropdown(dropdownIdx);
        ScrollTo(manager);
    };
}

void PopupManagerSituate::FillBuyCell(int index, const Ref<Node>& cell) {
    if (index >= Count(listBuyData))
        return;
    const Ref<ItemCardEquip> card = cell->GetComponent<ItemCardEquip>();
    card->SetData(listBuyData[index]->manager_idx, TargetFacilityIdx());
    card->SetLockDim(false);
    card->OnBuyRefresh = [this](int) {
        // A purchase moves a manager from one list to the other, so both are built again. This
        // also sets both sort choices back to fastest first.
        RefreshList();
        StartRoutine(RebuildViews());
    };
}

void PopupManagerSituate::ScrollTo(int managerIdx) const {
    const auto found = FindIn(listBasicData, managerIdx);
    const int last = Count(listBasicData) - 1;
    // A single entry needs no scrolling and would divide by zero. Of five managers, the one at
    // index 2 gives 2 / 4 = 0.5, halfway along.
    if (found == listBasicData.end() || last == 0)
        return;
    haveScrollRect->SetHorizontalPosition(static_cast<float>(found - listBasicData.begin()) / static_cast<float>(last));
    haveScrollRect->CalculatePosition();
}

// Leaving.

void PopupManagerSituate::OnClickApply(int upgradeIdx) {
    if (const Shared<FacilityData> record = Placement::RecordOf(TargetFacilityIdx())) {
        // `DiffBuffCheck` is given the new team while the record still holds the old one; the
        // action it returns runs once the record has changed. Seating first would leave it no old
        // team to compare.
        const Callback<> diffCheckAction =
            ProjectUtility::DiffBuffCheck(TargetFacilityIdx(), equipManagerIdx, upgradeIdx);
        Placement::Seat(equipManagerIdx, *record);
        diffCheckAction();
    }
    Hide();
}

void PopupManagerSituate::OnClickCloseBtn() {
    const Shared<FacilityData> record = Placement::RecordOf(TargetFacilityIdx());
    // Teams are compared seat by seat, so the same managers in another order also count as a
    // change and bring up the question.
    if (!record || Placement::TeamOf(*record) == equipManagerIdx)
        return Hide();

    const auto ask = [this](const Ref<PopupMessage>& popup) {
        popup->Show(Tr("str_popup_managersituate_placement_fixed_title"),
                    Tr("str_popup_managersituate_placement_fixed_desc"), PopupMessage::Type::TWO_BTN,
                    {this, [this] { OnClickApply(Nobody); }}, {}, "str_popup_managersituate_placement_fixed_button2",
                    "str_popup_managersituate_placement_fixed_button1");
    };
    // Accepting goes through `OnClickApply`, which hides this popup too; the callback here hides
    // it without writing the copy.
    Screens().OpenUI<PopupMessage>(this, ask, [this] { Hide(); });
}

// The tutorial.

Ref<Node> PopupManagerSituate::GetTutorialBatchObject(int idx) const {
    return idx < Count(managerSlots) ? &managerSlots.at(idx)->GetNode() : nullptr;
}

Ref<Node> PopupManagerSituate::GetTutorialBatchInfoBtn(int idx) const {
    return idx < Count(managerSlots) ? managerSlots.at(idx)->GetInfoBtn() : nullptr;
}

Ref<Node> PopupManagerSituate::GetTutorialManagerSlot(int idx) const {
    // Counts the cells that exist under the content node, not the entries of `listBasicData`.
    const Ref<Node> cells = haveScrollRect->Content();
    return idx < cells->ChildCount() ? cells->Child(idx) : nullptr;
}
