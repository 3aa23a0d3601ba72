/*
 * Lists the managers a seat may search among, tracks which are ticked and starts the search.
 * ShowInventory must be called first: it fixes the seat, fills and sorts the list and clears old
 * ticks. From then on cardinventoryList holds the selection, and ShowSelection brings the counter,
 * the button and the cells into line with it. CompleteClick writes the outcome into the seat's
 * record and hides the popup.
 */
#include "game/managers/hire/seats/PopupHireinventory.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/managers/HireSystem.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/hire/seats/HireCardInventory.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HireCardData.h"
#include "game/userdata/records/ManagerData.h"

#include <algorithm>

REGISTER_COMPONENT(PopupHireinventory)

using Kestovan::ManagerBasicData;

namespace {

/// The two modes before these go by the index alone.
enum SortMode { HighLevel = 2, LowLevel, LowGrade };

/// Lower keys come first.
std::tuple<bool, bool, int, int> SortKey(const ManagerBasicData& row, int mode) {
    // Managers of one grade get equal keys here, so the stable sort leaves them in the order they
    // already had.
    if (mode == LowGrade)
        return {false, false, row.manage_grade, 0};
    const Shared<ManagerData> record = ManagerCards::Owned(row.manager_idx);
    const int level = record && mode >= HighLevel ? record->ManagerLv : 0;
    // False sorts before true, so owned managers lead, and equipped ones come first within each
    // group. HighLevel negates the level: 12 and 3 become -12 and -3, which puts 12 ahead. In
    // modes 0 and 1 the level counts as 0, so the index decides what remains.
    return {!record, !ProjectUtility::IsEquipManager(row.manager_idx, -1), mode == HighLevel ? -level : level,
            row.manager_idx};
}

} // namespace

void PopupHireinventory::OnCreate() {
    UIBase::OnCreate();
    hireMaxCount = DefineValue("hire_select_count");
    Complete_btn->OnClick.Subscribe(this, [this] { CompleteClick(); });
    ReactiveHierSelecCount.Subscribe(
        this, [this](int count) { SelectCount->SetText(Format("{0}/{1}", count, hireMaxCount)); });
    // A cell can be filled with another manager while scrolling, so its tick is worked out again
    // from the selection each time.
    scrollRect->OnDragIndex = [this](int index, const Ref<Node>& slot) {
        const auto cell = slot->GetComponent<HireCardInventory>();
        cell->SetData(listBasicData.at(index)->manager_idx);
        cell->OnClickCheck = [this](int managerIdx) { Toggle(managerIdx); };
        ShowCheck(*cell);
    };
}

void PopupHireinventory::OnShowBefore() {
    UIBase::OnShowBefore();
    scrollRect->Refresh();
}

void PopupHireinventory::OnHideAfter() {
    cardinventoryList.clear();
    ShowSelection();
    UIBase::OnHideAfter();
}

void PopupHireinventory::ShowInventory(int seat) {
    HierCardInventoryidx = seat;
    listBasicData = ManagerCards::Listed();
    std::erase_if(listBasicData,
                  [](const ManagerBasicData* row) { return row->manage_type == Config::ManagerType::EventGacha; });
    cardinventoryList.clear();
    scrollRect->SetSlotObject(slotPrefab, Count(listBasicData));
    OnChangeDropdown(LowGrade);
    ShowSelection();
}

void PopupHireinventory::OnChangeDropdown(int mode) {
    // A mode outside the range keeps the present order but still refreshes the cells.
    if (mode >= 0 && mode <= LowGrade)
        std::ranges::stable_sort(listBasicData, {},
                                 [mode](const ManagerBasicData* row) { return SortKey(*row, mode); });
    scrollRect->Refresh();
}

void PopupHireinventory::Toggle(int managerIdx) {
    // Erasing nothing means the manager was not chosen yet, so it is added. The limit is kept by
    // the boxes, which ShowCheck locks when the selection is full.
    if (std::erase(cardinventoryList, managerIdx) == 0)
        cardinventoryList.push_back(managerIdx);
    ShowSelection();
}

void PopupHireinventory::ShowSelection() {
    ReactiveHierSelecCount.Set(Count(cardinventoryList));
    Complete_btn->SetInteractable(IsMaxSelect());
    for (const Ref<Node>& slot : scrollRect->GetSlotList())
        ShowCheck(*slot->GetComponent<HireCardInventory>());
}

void PopupHireinventory::ShowCheck(const HireCardInventory& cell) const {
    cell.ShowCheck(std::ranges::count(cardinventoryList, cell.ManagerIdx()) > 0, IsMaxSelect());
}

void PopupHireinventory::CompleteClick() {
    if (!IsMaxSelect())
        return;
    const GameRoot& root = GameRoot::Instance();
    HireCardData& seat = HireSeat(HierCardInventoryidx);
    // The result is drawn now, not when the time is up: with three chosen, the roll is 0, 1 or 2,
    // and that manager goes into the record at once.
    seat.cardIdx = cardinventoryList.at(Dice().Exclusive(0, Count(cardinventoryList)));
    seat.createTime = TimeSystem::GetCurTime();
    HireSystem::SetRemainingTime(seat.FCRemainTimeProperty, seat.createTime, root.HireSystem->hire_time);
    UserData().Save(false);
    Hide();
}

Ref<Button> PopupHireinventory::GetTutorialManagerSlot(int idx) const {
    const auto& slots = scrollRect->GetSlotList();
    // `idx` counts the scroll view's slots, not the entries of listBasicData.
    if (idx < 0 || idx >= Count(slots))
        return nullptr;
    const auto cell = slots[idx]->GetComponent<HireCardInventory>();
    return cell ? cell->CheckBox_btn : nullptr;
}
