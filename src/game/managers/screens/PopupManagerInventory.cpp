/*
 * Lists the managers in a recycling scroll view, sorted by the drop-down, and handles clicks on
 * their cards. ShowInventory loads and sorts the list, then gives the scroll view its slot count;
 * the view calls Bind with an index whenever a slot needs content. The order of listBasicData is
 * therefore what the player sees, and each change to it has to be followed by a refresh of the
 * view.
 */
#include "game/managers/screens/PopupManagerInventory.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/cards/ItemCardInventory.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/exchange/PopupManagerExchange.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tutorial/TutorialIdent.h"
#include "game/tutorial/TutorialRegister.h"
#include "game/ui/HUDAniBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ManagerData.h"

#include <algorithm>

REGISTER_COMPONENT(PopupManagerInventory)

using Kestovan::ManagerBasicData;

namespace {

// The drop-down reports the position of the chosen entry, which is used directly as one of these
// values, so nameArray must keep the same order.
enum SortOption { HighGrade, LowGrade, HighLevel, LowLevel, SortOptionCount };

constexpr const char* nameArray[SortOptionCount] = {
    "str_popup_managersituate_sort_grade1", "str_popup_managersituate_sort_grade2",
    "str_popup_managersituate_sort_level1", "str_popup_managersituate_sort_level2"};
constexpr int Columns = 3;

/// Lower keys come first.
std::tuple<bool, int, int> SortKey(const ManagerBasicData& row, int option) {
    // Managers the player doesn't own start their key with true, which sorts after false, so they
    // stay behind the owned ones under each option, by ascending grade.
    const Shared<ManagerData> record = ManagerCards::Owned(row.manager_idx);
    if (!record)
        return {true, row.manage_grade, row.manager_idx};
    const int rank = option == HighGrade || option == LowGrade ? row.manage_grade : record->ManagerLv;
    // Negating the rank turns the ascending sort into a descending one. Under HighLevel a level 7
    // manager gets -7 and comes before a level 3 manager with -3; equal ranks fall back to
    // manager_idx.
    return {false, option == HighGrade || option == HighLevel ? -rank : rank, row.manager_idx};
}

} // namespace

void PopupManagerInventory::Open() {
    Screens().OpenUI<PopupManagerInventory>(&Screens(),
                                            [](const Ref<PopupManagerInventory>& popup) { popup->ShowInventory(); });
}

void PopupManagerInventory::OnCreate() {
    HUDAniBase::OnCreate();
    Exchange_btn->OnClick.Subscribe(this, [this] { OnClickExchange(); });
    dropdown->OnValueChanged.Subscribe(this, [this](int option) { OnChangeDropdown(option); });
    scrollRect->OnDragIndex = [this](int index, const Ref<Node>& slot) {
        Bind(index, slot->GetComponent<ItemCardInventory>());
    };
}

void PopupManagerInventory::OnShowBefore() {
    HUDAniBase::OnShowBefore();
    // Scrolling stays off until OnShowAfter, which turns it on again and moves the view to its
    // start.
    scrollRect->SetEnabled(false);
    scrollRect->Refresh();
    Exchange_btn->SetActive(ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::exchange));
}

void PopupManagerInventory::OnShowAfter() {
    HUDAniBase::OnShowAfter();
    scrollRect->SetEnabled(true);
    if (scrollRect->horizontal)
        scrollRect->SetHorizontalPosition(0);
    else
        scrollRect->SetVerticalPosition(1);
}

void PopupManagerInventory::ShowInventory() {
    std::vector<std::string> options;
    for (const char* key : nameArray)
        options.push_back(Tr(key));
    dropdown->SetOptions(std::move(options));

    listBasicData = ManagerCards::Listed();
    ShowOwnedCount();
    OnChangeDropdown(HighGrade);
    // The list was sorted by the call above, so the drop-down only has to show the matching entry,
    // without running the handler a second time.
    dropdown->SetValueSilently(HighGrade);
    scrollRect->SetSlotObject(slotPrefab, Count(listBasicData));
    StartRoutine(RefreshAtEndOfFrame());
}

Routine PopupManagerInventory::RefreshAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    scrollRect->Refresh();
}

void PopupManagerInventory::ShowOwnedCount() const {
    textHaveCnt->SetText(Format("{0}/{1}", CurMode().ManagerData.size(), listBasicData.size()));
}

void PopupManagerInventory::OnChangeDropdown(int idx) {
    // An index outside the options leaves the order as it is; the view is refreshed either way.
    if (idx >= 0 && idx < SortOptionCount)
        std::ranges::sort(listBasicData, {}, [idx](const ManagerBasicData* row) { return SortKey(*row, idx); });
    scrollRect->Refresh();
}

void PopupManagerInventory::Bind(int index, const Ref<ItemCardInventory>& cell) {
    cell->SetData(listBasicData.at(index)->manager_idx);
    // Cells are reused for other indices, so the check keeps a cell that returns to index 0 from
    // getting a second register.
    if (index == 0 && !cell->GetComponent<TutorialRegister>())
        cell->GetNode().AddComponent<TutorialRegister>()->AddData(TutorialIdent::PopupManagerInventoryCard);
    // The callbacks are assigned rather than subscribed, so binding a reused cell replaces the old
    // handlers instead of adding to them.
    cell->OnClickCard = [this, cell] { Select(cell); };
    cell->OnClickCardLock = [cell] { cell->OnClickInfo(); };
    // A bought manager moves from the unowned group to the owned one. The list is sorted again by
    // the current option first, because ScrollTo looks up the manager's new place in it.
    cell->OnBuyRefresh = [this](int managerIdx) {
        OnChangeDropdown(dropdown->Value());
        ScrollTo(managerIdx);
        ShowOwnedCount();
    };
}

void PopupManagerInventory::Select(const Ref<ItemCardInventory>& cell) {
    // The old cell is cleared before the new one is set, so clicking the selected cell again
    // leaves it selected.
    if (selectItemCard)
        selectItemCard->SetSelect(false);
    selectItemCard = cell;
    cell->SetSelect(true);
    cell->OnClickInfo();
}

void PopupManagerInventory::ScrollTo(int managerIdx) {
    const auto found = std::ranges::find(listBasicData, managerIdx, &ManagerBasicData::manager_idx);
    const int line = found == listBasicData.end() ? 0 : static_cast<int>(found - listBasicData.begin()) / Columns;
    const int lastLine = Count(listBasicData) / Columns - 1;
    scrollRect->SetVerticalPosition(lastLine > 0 ? 1 - static_cast<float>(line) / static_cast<float>(lastLine) : 1);
    scrollRect->CalculatePosition();
}

void PopupManagerInventory::ForceRefresh(int idx) const {
    for (const Ref<Node>& slot : scrollRect->GetSlotList())
        if (const auto cell = slot->GetComponent<ItemCardInventory>(); cell && cell->ManagerIdx() == idx)
            cell->RefreshRedDot();
}

void PopupManagerInventory::OnClickExchange() {
    // The exchange can change the collection, so the list is loaded anew afterwards, which also
    // puts the sorting back to HighGrade.
    Screens().OpenUI<PopupManagerExchange>(this, {}, [this] { ShowInventory(); });
}
