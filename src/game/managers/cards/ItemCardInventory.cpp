#include "game/managers/cards/ItemCardInventory.h"

#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UISystem.h"
#include "game/userdata/records/ManagerData.h"

REGISTER_COMPONENT(ItemCardInventory)

void ItemCardInventory::OnCreate() {
    if (const Ref<Button> whole = GetComponent<Button>())
        whole->OnClick.Subscribe(this, [this] { OnClick(); });
    for (const Ref<Button>& button : {InfoBtn, BuyBtn})
        if (button)
            button->OnClick.Subscribe(this, [this] { OnClickInfo(); });
}

bool ItemCardInventory::SetData(int _managerIdx, Callback<> _onLevelupCallback, bool OnlyCardInfo) {
    managerIdx = _managerIdx;
    disposables.Renew();
    OnLevelUpRefresh = nullptr;

    card->SetData(managerIdx);
    SetSelect(false);
    if (imgProperty)
        imgProperty->SetActive(true);
    Starbg_obj->SetActive(true);
    imgFacilityProperty->GetNode().Parent()->SetActive(true);

    const auto row = ManagerCards::Row(managerIdx);
    if (!row)
        return false;
    ManagerCards::ShowFacility(row->facility_idx, imgFacilityProperty, imgProperty);
    new_get_gem_price = row->buy_now_gem_price;
    if (textName)
        textName->SetText(Tr(row->name));

    const Shared<ManagerData> record = ManagerCards::Owned(managerIdx);
    if (lockObj && (record || !OnlyCardInfo))
        lockObj->SetActive(!record);

    if (!record) {
        ShowFixed(1, "0", 0);
    } else if (record->ManagerLvProperty.Get() >= row->max_level) {
        ShowFixed(record->ManagerLvProperty.Get(), "MAX", 1);
    } else {
        OnLevelUpRefresh = std::move(_onLevelupCallback);
        Follow(*record);
    }
    return static_cast<bool>(record);
}

void ItemCardInventory::Follow(const ManagerData& record) {
    const int level = record.ManagerLvProperty.Get();
    const int need = ManagerCards::CardsNeeded(record);

    RefreshRedDot();
    record.ManagerLvProperty.Subscribe(disposables, [this](int lv) { UpdateLv(lv); });
    UpdateLv(level);
    record.ManagerCntProperty.Subscribe(disposables, [this, need](int count) { UpdateSlider(count, need); });
}

void ItemCardInventory::ShowFixed(int level, std::string count, float share) const {
    textLv->SetText(std::to_string(level));
    textProgressCurLv->SetText(std::move(count));
    textProgressMaxLv->SetText("");
    sliderCnt->SetValue(share);
    lvUpPossible->SetActive(false);
    notiIcon->SetActive(false);
}

void ItemCardInventory::UpdateSlider(int cur, int max) const {
    sliderCnt->SetValue(ManagerCards::Progress(cur, max));
    textProgressCurLv->SetText(std::to_string(cur));
    textProgressMaxLv->SetText(Format("/{0}", max));
    lvUpPossible->SetActive(cur >= max);
}

void ItemCardInventory::UpdateLv(int lv) const {
    textLv->SetText(std::to_string(lv));
    OnLevelUpRefresh();
}

void ItemCardInventory::SetGachaCnt(int cnt) const {
    if (textGachaCnt)
        textGachaCnt->SetText(Format("x {0}", cnt));
}

void ItemCardInventory::SetLockDim(bool value) const {
    lockDim->SetActive(value);
    lockIcon->SetActive(value);
}

void ItemCardInventory::RefreshRedDot() const {
    notiIcon->SetActive(ProjectUtility::IsPossibleLevelupManager(managerIdx));
}

void ItemCardInventory::OnClickInfo() {
    if (managerIdx < 1)
        return;
    // A refresh sorts the list, and this cell may show another manager by the next one.
    Screens().OpenUI<PopupManagerUpgrade>(this, [this, shown = managerIdx](const Ref<PopupManagerUpgrade>& popup) {
        popup->SetData(shown);
        popup->OnRefresh = {this, [this, shown] { OnBuyRefresh(shown); }};
    });
}

void ItemCardInventory::OnClickBuy() {
    ManagerCards::BuyNow(managerIdx, new_get_gem_price, {this, [this, bought = managerIdx] { OnBuyRefresh(bought); }});
}
