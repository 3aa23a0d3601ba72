/*
 * Draws one place of the Lumpet shop and hires from it, either for a price or, in an event, for
 * free. Init fills the shared cell, then the offer, then the cover, which stays up unless the
 * place is selling a real Lumpet. Hiring splits the same way: the main game goes through the
 * roster's check, and an event grants the Lumpet directly and tells the owner through OnEventHire.
 */
#include "game/lumpets/screens/ItemLumpetShopList.h"

#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/Utility.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/lumpets/LumpetRoster.h"
#include "game/lumpets/screens/ItemLumpetListBase.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/lumpets/screens/PopupLumpetShopInfo.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(ItemLumpetShopList)

void ItemLumpetShopList::OnCreate() {
    ItemLumpetListBase::OnCreate();
    if (hireBtn)
        hireBtn->OnClick.Subscribe(this, [this] { OnClickHire(); });
}

// Starts an animation again when the cell is shown after its performer has already loaded.
void ItemLumpetShopList::OnEnable() {
    if (performer.IsLoaded())
        RandomPlaySpriteAnimation();
}

void ItemLumpetShopList::Update() {
    // The performer's tick tells when the next random animation is due.
    if (performer.Tick())
        RandomPlaySpriteAnimation();
}

void ItemLumpetShopList::Init(int id, ELumpetShopSlot slotState, int slot) {
    ItemLumpetListBase::Init(id, slot);
    state = slotState;
    if (lumpetId > 0) {
        shopData = Kestovan::Tables::GetTable<Kestovan::ShopLumpet>()->GetData(id);
        // An event's Lumpets are given, so they need no price of the main game's shop.
        if (!shopData && !LumpetDisplay::InEvent())
            return;
        // Outside an event ShowOffer reads shopData without a check, so the return above has to
        // stay ahead of it.
        ShowOffer();
    }

    // Both parts are needed: a selling place with id 0 has nothing to offer, so it stays covered
    // and gets the closed text below.
    const bool isSelling = state == ELumpetShopSlot::ShopSelling && lumpetId > 0;
    ShowCover(!isSelling);
    if (isSelling) {
        Kestovan::Utility::SetActiveCheck(hireBtn, true);
        if (text)
            text->SetText(Tr("str_shop_lumpet_hire_button"));
    } else if (disableText) {
        const bool isTaken = state == ELumpetShopSlot::ShopSoldOut || state == ELumpetShopSlot::Info;
        disableText->SetText(Tr(isTaken ? "str_shop_lumpet_hire_complete" : "str_shop_lumpet_slot_closed"));
    }
}

void ItemLumpetShopList::ShowOffer() const {
    if (LumpetDisplay::InEvent()) {
        if (costImg)
            costImg->SetActive(false);
        if (costText)
            costText->SetText(Tr("str_free"));
        Kestovan::Utility::SetInterActiveCheck(hireBtn, true);
    } else {
        if (costImg)
            costImg->SetActive(true);
        LumpetDisplay::ShowPrice(costImg, costText, {shopData->cost_type, shopData->cost_id, shopData->cost_value});
    }
    // Being owned changes only the label and its colour here; the hire button isn't blocked by it.
    const bool isOwned = static_cast<bool>(LumpetDisplay::Owned(lumpetId));
    if (hasText)
        hasText->SetText(Tr(isOwned ? "str_lumpet_owned" : "str_lumpet_notowned"));
    if (hasBGImg)
        hasBGImg->color = Config::GetImageColor(isOwned ? "Lumpet_Owned" : "Lumpet_NotOwned");
}

void ItemLumpetShopList::OnClickInfo() {
    // The Info state is passed on as a flag, so the popup can tell it from a place in the shop.
    PopupLumpetShopInfo::Open(lumpetId, state == ELumpetShopSlot::Info);
}

void ItemLumpetShopList::OnClickHire() {
    if (!LumpetDisplay::InEvent()) {
        ProjectUtility::LumpetHireCheck(lumpetId);
        return;
    }
    // The Lumpet has to be in the records before the stats are calculated, and the owner is told
    // last so that it sees both. Nothing is charged on this path.
    UserData().SetReward(Config::RewardType::Lumpet, lumpetId, 1);
    Kestovan::LumpetBasicExtention::CalculateLumpetStat();
    OnEventHire();
}
