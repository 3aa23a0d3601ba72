/*
 * Fills a card from the table row and the record of the mode in play, and opens or closes its
 * button panel on a tap. The equip buttons only pass the tap on to whoever set the callbacks,
 * which then reports the result through ChangeEquip.
 */
#include "game/lumpets/screens/ItemCardLumpet.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/Utility.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/tables/LocalizeExtention.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"

REGISTER_COMPONENT(ItemCardLumpet)

void ItemCardLumpet::OnCreate() {
    if (const auto button = GetComponent<Button>())
        button->OnClick.Subscribe(this, [this] { OnClick(); });
    EquipBtn->OnClick.Subscribe(this, [this] { OnClickEquip(); });
    UnEquipBtn->OnClick.Subscribe(this, [this] { OnClickUnEquip(); });
}

void ItemCardLumpet::SetData(int idx) {
    // Stored before the row is looked up, so an unknown index is still reported by LumpetIdx while
    // the card keeps its earlier texts.
    lumpetIdx = idx;
    selectObj->SetActive(false);
    const auto basic = LumpetDisplay::Basic(idx);
    if (!basic)
        return;
    const Shared<LumpetData> owned = CurMode().FindLumpet(idx);
    const int cards = owned ? owned->LumpetCount : 0;
    imgCardIcon->SetSprite(Config::GetImgAll(basic->icon));
    textName->SetText(Tr(basic->name));
    textLv->SetText(std::to_string(owned ? owned->LumpetLv : 1));
    textProgressCurLv->SetText(std::to_string(cards));
    // A Lumpet's levels cost no cards.
    textProgressMaxLv->SetText("/0");
    Kestovan::Utility::SetActiveCheck(lockObj, !owned);
    lvUpPossible->SetActive(cards >= 0);
    textStat->SetText("");
}

void ItemCardLumpet::ChangeEquip(bool value) const {
    // Closes the panel as well, so the next tap opens it with the right button.
    selectObj->SetActive(false);
    EquipBtn->SetActive(!value);
    UnEquipBtn->SetActive(value);
}

void ItemCardLumpet::OnClick() const {
    if (!IsLock())
        selectObj->SetActive(!selectObj->IsActiveSelf());
}
