/*
 * Fills one inventory cell from a manager's row and the player's record, and passes clicks on to
 * the owner's callbacks, the manager's popup or a purchase. `SetData` picks one of three looks:
 * not owned, at the top level, or still growing, and only the last one follows the record.
 */
#include "game/managers/cards/ItemCardInventory.h"

#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/ui/UISystem.h"
#include "game/userdata/records/ManagerData.h"

REGISTER_COMPONENT(ItemCardInventory)

void ItemCardInventory::OnCreate() {
    if (const Ref<Button> whole = GetComponent<Button>())
        whole->OnClick.Subscribe(this, [this] { OnClick(); });
    // Both buttons open the manager's popup. The direct purchase, `OnClickBuy`, is offered to the
    // template as an action instead.
    for (const Ref<Button>& button : {InfoBtn, BuyBtn})
        if (button)
            button->OnClick.Subscribe(this, [this] { OnClickInfo(); });
}

bool ItemCardInventory::SetData(int _managerIdx, Callback<> _onLevelupCallback, bool OnlyCardInfo) {
    SetSelect(false);
    Starbg_obj->SetActive(true);
    // This sets `managerIdx`, which `RefreshRedDot` reads further down, and ends the following of
    // the cell's former manager.
    const auto row = ShowManager(_managerIdx);
    if (!row)
        return false;
    new_get_gem_price = row->buy_now_gem_price;

    const Shared<ManagerData> record = ManagerCards::Owned(managerIdx);
    // An owned manager hides the lock even with `OnlyCardInfo`; the flag just keeps the lock from
    // being shown for one that is not owned.
    if (lockObj && (record || !OnlyCardInfo))
        lockObj->SetActive(!record);

    if (!record) {
        ShowFixed(1, "0", 0);
    } else if (record->ManagerLvProperty.Get() >= row->max_level) {
        // There is no next level to count towards, so the gauge is full and the text stays fixed
        // until the next `SetData`.
        ShowFixed(record->ManagerLvProperty.Get(), "MAX", 1);
    } else {
        RefreshRedDot();
        Follow(*record, std::move(_onLevelupCallback));
    }
    return static_cast<bool>(record);
}

void ItemCardInventory::ShowFixed(int level, std::string count, float share) const {
    textLv->SetText(std::to_string(level));
    textProgressCurLv->SetText(std::move(count));
    textProgressMaxLv->SetText("");
    sliderCnt->SetValue(share);
    lvUpPossible->SetActive(false);
    notiIcon->SetActive(false);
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
    // The announcement closes some time after the click, so the callback keeps the index that was
    // bought.
    ManagerCards::BuyNow(managerIdx, new_get_gem_price, {this, [this, bought = managerIdx] { OnBuyRefresh(bought); }});
}
