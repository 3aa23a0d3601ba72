#include "game/managers/hire/ReviseItemCardInventory.h"

#include "game/core/GameRoot.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/tables/LocalizeExtention.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(ReviseItemCardInventory)

bool ReviseItemCardInventory::SetData(int _managerIdx, Callback<> onLevelupCallback) {
    disposables.Renew();
    OnLevelUpRefresh = nullptr;
    managerIdx = _managerIdx;
    card->SetData(managerIdx);
    imgProperty->SetActive(true);
    imgFacilityProperty->GetNode().Parent()->SetActive(true);
    ShowOwned(true);

    const auto row = ManagerCards::Row(managerIdx);
    if (!row)
        return false;
    ManagerCards::ShowFacility(row->facility_idx, imgFacilityProperty, imgProperty);
    if (textName)
        textName->SetText(Tr(row->name));

    const Shared<ManagerData> record = ManagerCards::Owned(managerIdx);
    if (!record) {
        ShowOwned(false);
        GameRoot::Instance().UserData->CurMode->ManagerData.OnAdd.Subscribe(disposables,
                                                                            [this](const Shared<ManagerData>& added) {
                                                                                if (added->ManagerIdx == managerIdx)
                                                                                    SetData(managerIdx);
                                                                            });
        return false;
    }

    const int need = ManagerCards::CardsNeeded(*record);
    OnLevelUpRefresh = std::move(onLevelupCallback);
    record->ManagerLvProperty.Subscribe(disposables, [this](int lv) { UpdateLv(lv); });
    record->ManagerCntProperty.Subscribe(disposables, [this, need](int count) { UpdateSlider(count, need); });
    return true;
}

void ReviseItemCardInventory::ShowOwned(bool owned) const {
    sliderCnt->SetActive(owned);
    StarBgObj->SetActive(owned);
    NewObj->SetActive(!owned);
}

void ReviseItemCardInventory::UpdateLv(int lv) const {
    textLv->SetText(std::to_string(lv));
    OnLevelUpRefresh();
}

void ReviseItemCardInventory::UpdateSlider(int cur, int max) const {
    sliderCnt->SetValue(ManagerCards::Progress(cur, max));
    textProgressCurLv->SetText(std::to_string(cur));
    textProgressMaxLv->SetText(Format("/{0}", max));
    lvUpPossible->SetActive(cur >= max);
}
