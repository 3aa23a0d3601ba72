/*
 * Lets the player choose cards until their points cover a trade, then passes the choice on to
 * confirmation. Init prepares either the pages of the three grades or the material trade, and
 * FillList loads the cells a little later. selectManager holds the choice; the cells on screen
 * mirror it and ask UpDownSelect for each change. The target is maxPoint times expCoinMultiCnt, so
 * whatever alters the choice or the target must end with SetTotalPointText, which updates the
 * total, the buttons and the cells.
 */
#include "game/managers/exchange/PopupManagerExchangeSelect.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/ColorTag.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/core/ConfigAsset.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/exchange/ExchangeScreen.h"
#include "game/managers/exchange/PopupManagerExchangeCheck.h"
#include "game/managers/exchange/PopupManagerExchangeWarning.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ExchangeData.h"
#include "game/userdata/records/ManagerData.h"

#include <algorithm>

REGISTER_COMPONENT(PopupManagerExchangeSelect)

namespace {

// A manager without a table row counts as grade 0 and so sorts before the real grades, 1 to 3.
int GradeOf(const ManagerData& record) {
    const auto row = ManagerCards::Row(record.ManagerIdx);
    return row ? row->manage_grade : 0;
}

} // namespace

void PopupManagerExchangeSelect::OnCreate() {
    ExchangeScreen::OnCreate();
    leftBtn->OnClick.Subscribe(this, [this] { OnClickLeft(); });
    rightBtn->OnClick.Subscribe(this, [this] { OnClickRight(); });
    autoEquipBtn->OnClick.Subscribe(this, [this] { OnClickAutoEquip(); });
    clearBtn->OnClick.Subscribe(this, [this] { OnClickClear(); });
    ApplyBtn->OnClick.Subscribe(this, [this] { OnClickApply(); });
    expCoinPlusBtn->OnClick.Subscribe(this, [this] { OnClickExpCoinPlus(); });
    expCoinMinusBtn->OnClick.Subscribe(this, [this] { OnClickExpCoinMinus(); });
    scrollRect->OnDragIndex = [this](int index, const Ref<Node>& slot) { Bind(index, slot); };

    manager_card_exchange_normal_cost = DefineValue("manager_card_exchange_normal_cost");
    manager_card_exchange_rare_cost = DefineValue("manager_card_exchange_rare_cost");
    manager_card_exchange_unique_cost = DefineValue("manager_card_exchange_unique_cost");
}

void PopupManagerExchangeSelect::OnShowBefore() {
    ExchangeScreen::OnShowBefore();
    scrollRect->SetEnabled(false);
}

void PopupManagerExchangeSelect::OnShowAfter() {
    ExchangeScreen::OnShowAfter();
    scrollRect->SetEnabled(true);
}

void PopupManagerExchangeSelect::Init(PopupType type) {
    selectManager.Clear();
    expCoinMultiCnt = 1;
    SetKind(type);

    if (type == PopupType::ExpCoin) {
        leftBtn->SetActive(false);
        rightBtn->SetActive(false);
        maxPoint = DefineValue("manager_card_exchang_exp_cost");
        manager_card_exchange_count = DefineValue("manager_card_exchange_count");
        managerGradeBG->color = Config::GetImageColor("Image_Auto_Enable");
    } else {
        scrollIdx = 0;
        FindOffers();
        ShowPage();
    }
    // Both branches above have set maxPoint by now, which the total and the buttons are measured
    // against.
    SetTotalPointText();

    FindSpareCards();
    scrollRect->SetActive(!foundManagerDatas.empty());
    emptyObj->SetActive(foundManagerDatas.empty());
    StartRoutine(FillList());
}

// A page is its grade less one: page 1, slot 2 holds the grade 2 manager of the third facility.
// SelectFacilities may have at most three entries, the width of Offers.
void PopupManagerExchangeSelect::FindOffers() {
    const auto& facilities = CurMode().ExchangeData->SelectFacilities;
    for (size_t slot = 0; slot < facilities.size(); ++slot) {
        const auto facility = Kestovan::Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilities[slot]);
        for (int page = 0; page < PageCount; ++page) {
            const auto manager = ManagerCards::OfFacility(facilities[slot], page + 1);
            listManagerIdxs[page][slot] = facility && manager ? manager->manager_idx : NoOffer;
        }
    }
}

void PopupManagerExchangeSelect::FindSpareCards() {
    foundManagerDatas = CurMode().ManagerData.ToVector();
    std::erase_if(foundManagerDatas, [](const Shared<ManagerData>& record) { return record->ManagerCount < 1; });
    std::ranges::sort(foundManagerDatas, {}, [](const Shared<ManagerData>& record) {
        return std::pair(GradeOf(*record), record->ManagerIdx);
    });
}

Routine PopupManagerExchangeSelect::FillList() {
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    scrollRect->SetSlotObject(slotPrefab, Count(foundManagerDatas));
    // For material this is left out, since ShowPage would replace the material trade's points with
    // a grade's cost.
    if (popupType == PopupType::Manager)
        RefreshManager();
}

void PopupManagerExchangeSelect::Bind(int index, const Ref<Node>& slot) {
    // Until `FillList` has run, the list still has the length of the last opening.
    const auto cell = slot->GetComponent<ItemCardExchange>();
    if (!cell || index >= Count(foundManagerDatas))
        return;
    const int managerIdx = foundManagerDatas[index]->ManagerIdx;
    // Cells are reused while scrolling, so the count comes from selectManager and not from what
    // the cell showed before.
    cell->SetData(managerIdx, selectManager.ValueOr(managerIdx), this);
}

std::vector<Ref<ItemCardExchange>> PopupManagerExchangeSelect::Cells() const {
    std::vector<Ref<ItemCardExchange>> cells;
    for (const Ref<Node>& slot : scrollRect->GetSlotList())
        if (const auto cell = slot->GetComponent<ItemCardExchange>())
            cells.push_back(cell);
    return cells;
}

int PopupManagerExchangeSelect::CalculatePoint() const {
    int points = 0;
    // Points are counted afresh on each call, so there is no running total to keep in step: two
    // cards worth 3 and one worth 5 give 11.
    for (const auto& [managerIdx, count] : selectManager)
        if (const auto row = ManagerCards::Row(managerIdx))
            points += count * row->point;
    return points;
}

void PopupManagerExchangeSelect::SetTotalPointText() const {
    const bool isEnough = IsMaxPoint();
    const Color color = Config::GetTextColor(isEnough ? "Default_Green" : "Default_Yellow");
    textTotalPoint->SetText(Format("{0} / {1}", Colored(std::to_string(CalculatePoint()), color), NeededPoints()));
    // Automatic picking and clearing take turns: the first shows while points are missing, the
    // second once the target is met.
    autoEquipBtn->SetActive(!isEnough);
    clearBtn->SetActive(isEnough);
    ApplyBtn->SetInteractable(isEnough);
    ShowExpReward(expCoinMultiCnt);
    for (const Ref<ItemCardExchange>& cell : Cells())
        cell->UpdateBtnState();
}

bool PopupManagerExchangeSelect::UpDownSelect(int managerIdx, bool up) {
    if (up ? IsMaxPoint() : !selectManager.Contains(managerIdx))
        return false;
    // A first card creates the entry and makes it 1. Taking back the last one brings it to 0, and
    // the entry is then removed, as a Selection holds no zero counts.
    selectManager[managerIdx] += up ? 1 : -1;
    if (selectManager[managerIdx] < 1)
        selectManager.Remove(managerIdx);
    SetTotalPointText();
    return true;
}

void PopupManagerExchangeSelect::ShowPage() {
    managerGradeBG->color = Config::GetManagerGradeBGColor(Grade());
    textGrade->SetText(Tr("str_manager_card_exchange_check_desc", ProjectUtility::GetManagerGradeText(Grade())));
    maxPoint = std::array{manager_card_exchange_normal_cost, manager_card_exchange_rare_cost,
                          manager_card_exchange_unique_cost}
                   .at(scrollIdx);
    ShowOffers(listManagerIdxs.at(scrollIdx));
    leftBtn->SetActive(scrollIdx > 0);
    rightBtn->SetActive(scrollIdx < PageCount - 1);
}

void PopupManagerExchangeSelect::RefreshManager() {
    // ShowPage comes first because it sets the new target, which the cells' buttons are checked
    // against while the selection is cleared.
    ShowPage();
    ClearCnt();
    SetTotalPointText();
}

void PopupManagerExchangeSelect::OnClickLeft() {
    scrollIdx = std::max(scrollIdx - 1, 0);
    RefreshManager();
}

void PopupManagerExchangeSelect::OnClickRight() {
    scrollIdx = std::min(scrollIdx + 1, PageCount - 1);
    RefreshManager();
}

void PopupManagerExchangeSelect::DropSelection() {
    // The map is emptied first, because SetCnt makes each cell ask IsMaxPoint, which must already
    // see no cards.
    selectManager.Clear();
    for (const Ref<ItemCardExchange>& cell : Cells())
        cell->SetCnt(0);
}

void PopupManagerExchangeSelect::ClearCnt() {
    DropSelection();
    scrollRect->Refresh();
}

void PopupManagerExchangeSelect::OnClickClear() {
    DropSelection();
    SetTotalPointText();
}

void PopupManagerExchangeSelect::OnClickAutoEquip() {
    selectManager.Clear();
    // A copy is sorted, because Bind finds managers by their position in foundManagerDatas.
    std::vector<Shared<ManagerData>> records = foundManagerDatas;
    std::ranges::stable_sort(records, {}, [](const Shared<ManagerData>& record) {
        // Negating the level puts the highest first within a grade: level 7 becomes -7 and
        // precedes -3.
        return std::pair(GradeOf(*record), -record->ManagerLvProperty.Get());
    });

    int budget = NeededPoints();
    for (const Shared<ManagerData>& record : records) {
        const auto row = ManagerCards::Row(record->ManagerIdx);
        if (!row)
            continue;
        // The last card may overshoot: with a target of 10 and cards worth 3, the budget goes 10,
        // 7, 4, 1, -2, which is four cards and 2 points too many.
        for (int taken = 0; budget >= 1 && taken < record->ManagerCntProperty.Get(); ++taken) {
            ++selectManager[record->ManagerIdx];
            budget -= row->point;
        }
    }
    scrollRect->Refresh();
    SetTotalPointText();
}

void PopupManagerExchangeSelect::OnClickExpCoinPlus() {
    if (expCoinMultiCnt >= manager_card_exchange_count)
        return;
    // The cards already picked are kept, for they still count towards the higher target.
    ++expCoinMultiCnt;
    SetTotalPointText();
}

void PopupManagerExchangeSelect::OnClickExpCoinMinus() {
    if (expCoinMultiCnt <= 1)
        return;
    --expCoinMultiCnt;
    // A lower target could leave too many cards picked, so the choice is emptied: at 50 points a
    // trade, going from 3 to 2 drops the need from 150 to 100.
    ClearCnt();
    SetTotalPointText();
}

void PopupManagerExchangeSelect::OnClickApply() {
    // With 12 points against 10 the excess is 2 and the warning comes first; an exact match goes
    // straight to confirmation.
    const int excess = CalculatePoint() - NeededPoints();
    if (excess <= 0)
        return OpenConfirmation();
    Screens().OpenUI<PopupManagerExchangeWarning>(this, [this, excess](const Ref<PopupManagerExchangeWarning>& popup) {
        popup->Set(excess, {this, [this] { OpenConfirmation(); }}, {});
    });
}

void PopupManagerExchangeSelect::OpenConfirmation() {
    Screens().OpenUI<PopupManagerExchangeCheck>(this, [this](const Ref<PopupManagerExchangeCheck>& popup) {
        // For a material trade the grade and offers are just those of the last page shown, and Set
        // does not use them.
        popup->Set(popupType, selectManager, Grade(), listManagerIdxs.at(scrollIdx), expCoinMultiCnt);
    });
}
