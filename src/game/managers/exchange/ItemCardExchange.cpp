/*
 * Shows one manager's cards in the exchange and turns the plus and minus buttons into requests to
 * the selection screen. The screen keeps the real selection and may refuse; the cell changes its
 * own count only after it accepts.
 */
#include "game/managers/exchange/ItemCardExchange.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/exchange/PopupManagerExchangeSelect.h"
#include "game/userdata/records/ManagerData.h"

REGISTER_COMPONENT(ItemCardExchange)

void ItemCardExchange::OnCreate() {
    plusBtn->OnClick.Subscribe(this, [this] { OnClickPlus(); });
    minusBtn->OnClick.Subscribe(this, [this] { OnClickMinus(); });
}

void ItemCardExchange::SetData(int _managerIdx, int cnt, const Ref<PopupManagerExchangeSelect>& _parents) {
    parents = _parents;
    managerIdx = _managerIdx;
    item->SetData(managerIdx);
    SetCnt(cnt);
}

void ItemCardExchange::SetCnt(int cnt) {
    selectCnt = cnt;
    cntText->SetText(std::to_string(cnt));
    cntRoot->SetActive(cnt > 0);
    if (const Shared<ManagerData> record = ManagerCards::Owned(managerIdx)) {
        curHasCnt = record->ManagerCount;
        // The slider shows what would be left: with 12 cards held and 5 picked it stands at 7.
        item->UpdateSlider(curHasCnt - cnt, ManagerCards::CardsNeeded(*record));
    }
    UpdateBtnState();
}

void ItemCardExchange::UpdateBtnState() const {
    minusBtn->SetInteractable(selectCnt > 0);
    if (parents)
        plusBtn->SetInteractable(!parents->IsMaxPoint() && selectCnt < curHasCnt);
}

// UpDownSelect refreshes the listed cells' buttons while this one still has its old count, so
// SetCnt must follow to correct them.
void ItemCardExchange::OnClickPlus() {
    if (parents && selectCnt < curHasCnt && parents->UpDownSelect(managerIdx, true))
        SetCnt(selectCnt + 1);
}

void ItemCardExchange::OnClickMinus() {
    if (parents && parents->UpDownSelect(managerIdx, false))
        SetCnt(selectCnt - 1);
}
