/*
 * Shows the part of a manager's card that its different cells share and keeps level and card count
 * current. `ShowManager` comes first and clears what the last manager left behind; `Follow` then
 * subscribes to the new record.
 */
#include "game/managers/cards/ManagerCardView.h"

#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ManagerTables.h"
#include "game/userdata/records/ManagerData.h"

Maybe<const Kestovan::ManagerBasicData> ManagerCardView::ShowManager(int idx) {
    managerIdx = idx;
    // Comes before the early return, so that a cell without a manager no longer reacts to the
    // former one's record.
    disposables.Renew();
    OnLevelUpRefresh = nullptr;

    card->SetData(managerIdx);
    if (imgProperty)
        imgProperty->SetActive(true);
    imgFacilityProperty->GetNode().Parent()->SetActive(true);

    const auto row = ManagerCards::Row(managerIdx);
    if (!row)
        return row;
    ManagerCards::ShowFacility(row->facility_idx, imgFacilityProperty, imgProperty);
    if (textName)
        textName->SetText(Tr(row->name));
    return row;
}

void ManagerCardView::Follow(const ManagerData& record, Callback<> onLevelUp) {
    const int need = ManagerCards::CardsNeeded(record);
    // Stored before `UpdateLv` is called below, because that runs it. The owner's callback
    // therefore runs during `Follow` too, not just on a later level-up.
    OnLevelUpRefresh = std::move(onLevelUp);
    record.ManagerLvProperty.Subscribe(disposables, [this](int lv) { UpdateLv(lv); });
    UpdateLv(record.ManagerLvProperty.Get());
    record.ManagerCntProperty.Subscribe(disposables, [this, need](int count) { UpdateSlider(count, need); });
}

void ManagerCardView::UpdateSlider(int cur, int max) const {
    // With 3 of 10 cards the gauge stands at 0.3, the texts read "3" and "/10", and the level-up
    // mark is off. A need of 0 fills the gauge and turns the mark on.
    sliderCnt->SetValue(ManagerCards::Progress(cur, max));
    textProgressCurLv->SetText(std::to_string(cur));
    textProgressMaxLv->SetText(Format("/{0}", max));
    lvUpPossible->SetActive(cur >= max);
}

void ManagerCardView::UpdateLv(int lv) const {
    textLv->SetText(std::to_string(lv));
    OnLevelUpRefresh();
}
