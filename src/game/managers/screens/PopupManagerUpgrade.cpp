/*
 * Shows one manager with its level, cards, buffs and seat, and lets the player level it up or buy
 * it. SetData fills the popup and follows the card count; UpdateManagerCnt caches the price, the
 * counts and MaxLv, on which the buttons and OnClickUpgrade rely. A level-up goes through
 * PopupManagerLevelUp and is applied by Apply when that closes, while a shortage opens
 * PopupInsufficientMaterial instead.
 */
#include "game/managers/screens/PopupManagerUpgrade.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/placement/BuffPreview.h"
#include "game/managers/screens/PopupInsufficientMaterial.h"
#include "game/managers/screens/PopupManagerLevelUp.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/InAppPurchaseLocation.h"
#include "game/stage/StageLookups.h"
#include "game/stage/StageValues.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/ui/HUDAniBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/ManagerData.h"

REGISTER_COMPONENT(PopupManagerUpgrade)

using Config::CurrencyID;
using Config::RewardType;
using Kestovan::ManagerBasicData;
using Kestovan::Tables;

namespace {

constexpr int Unseated = -1;

// Finds where a manager works now, or gives Unseated. Managers of the EventGacha type are looked
// up at the roulette, the others among the facilities.
int SeatOf(const ManagerBasicData& manager) {
    const int idx = manager.manager_idx;
    if (manager.manage_type == Config::ManagerType::EventGacha)
        return ProjectUtility::IsEquipRouletteManager(idx) ? Config::RouletteIdx : Unseated;
    const Shared<FacilityData> facility = ProjectUtility::FacilityThatSeats(idx, -1);
    return facility ? facility->FacilityIndex : Unseated;
}

} // namespace

void PopupManagerUpgrade::OnCreate() {
    HUDAniBase::OnCreate();
    UpgradeBtn->OnClick.Subscribe(this, [this] { OnClickUpgrade(); });
    BuyBtn->OnClick.Subscribe(this, [this] { OnClickBuy(); });
}

void PopupManagerUpgrade::OnHideAfter() {
    HUDAniBase::OnHideAfter();
    // Ends the subscription to the card count, so a hidden popup no longer reacts to it.
    disposables.Renew();
    equipFacilityIdx = Unseated;
}

void PopupManagerUpgrade::SetData(int _managerIdx) {
    // SetData also runs again after a purchase, so the former subscription has to go or the count
    // would update the popup twice. It goes before the row check, so an unknown manager doesn't
    // keep the previous one's updates.
    disposables.Renew();
    managerIdx = _managerIdx;
    const auto row = ManagerCards::Row(managerIdx);
    if (!row)
        return;

    textManagerName->SetText(Tr(row->name));
    textManagerDialog->SetText(Tr(row->script));
    // Set before ShowGemSuggestion below, which compares this price with the player's gems.
    new_get_gem_price = row->buy_now_gem_price;
    textBuyCost->SetText(std::to_string(new_get_gem_price));
    ShowBuffs(*row);
    ShowSeat(*row);

    const Shared<ManagerData> record = ManagerCards::Owned(managerIdx);
    // Only an owned manager has a count to follow; for the others the update is run once by hand
    // with no cards.
    if (record)
        record->ManagerCntProperty.Subscribe(disposables, [this](int count) { UpdateManagerCnt(count); });
    else
        UpdateManagerCnt(0);
    ShowGemSuggestion(static_cast<bool>(record));
    card->SetData(managerIdx);
}

void PopupManagerUpgrade::ShowBuffs(const ManagerBasicData& row) const {
    const auto buffs = Tables::GetTable<Kestovan::Buff>();
    if (const auto buff = buffs->GetData(row.buff_idx)) {
        textBuffName->SetText(Tr(buff->buff_name));
        buffImg->SetSprite(ManagerCards::BuffIcon(row.buff_idx));
    }
    const auto bonus = buffs->GetData(row.skill_buff_idx);
    // Not every manager has a second buff; without a row for it the whole block is hidden.
    SkillBuffRoot->SetActive(static_cast<bool>(bonus));
    if (bonus) {
        // The table holds thousandths, so a buff_value of 250 becomes 0.25. The cast comes before
        // the division to keep the fraction.
        textFacilityBuffValue->SetText(FormatPercent(static_cast<float>(bonus->buff_value) / 1000));
        facilityBuffImg->SetSprite(ManagerCards::BuffIcon(row.skill_buff_idx));
        textFacilityBuffName->SetText(Tr(bonus->buff_name));
    }
    facilityImg->SetSprite(FacilityIcon(row.facility_idx));
}

void PopupManagerUpgrade::ShowSeat(const ManagerBasicData& row) {
    // Without a record the manager can't be seated, so the search is skipped. The result is kept
    // because the level-up preview needs the facility later.
    equipFacilityIdx = ManagerCards::Owned(managerIdx) ? SeatOf(row) : Unseated;
    equipObj->SetActive(equipFacilityIdx != Unseated);
    // The fair's coin machine is no kind of facility in the tables, so its name and picture come from the stage.
    if (HasFacilityIcon(equipFacilityIdx)) {
        textEquipFacility->SetText(FacilityName(equipFacilityIdx));
        imgEquipFacility->SetSprite(FacilityIcon(equipFacilityIdx));
    }
}

void PopupManagerUpgrade::ShowGemSuggestion(bool isOwned) {
    recommend->SetActive(!isOwned &&
                         !ProjectUtility::CheckCost(RewardType::Currency, CurrencyID::Cash, new_get_gem_price));
    if (!recommend->IsActiveSelf())
        return;
    // Suggests the first pack unless the shortfall is larger than what it holds. With a price of
    // 500, 120 gems in hand and a first pack of 300, the 380 missing lead to pack 2; a shortfall
    // of exactly 300 still gives pack 1.
    const int smallestPack = Tables::GetTable<Kestovan::ShopCurrency>()->GetData(1)->currency_value;
    recommend->Init(this, new_get_gem_price - UserData().Cash.Get() > smallestPack ? 2 : 1,
                    InAppPurchaseLocation::hire);
}

void PopupManagerUpgrade::UpdateManagerCnt(int cnt) {
    const Shared<ManagerData> record = ManagerCards::Owned(managerIdx);
    // A manager not yet owned is shown as it would be at level 1.
    const int level = record ? record->ManagerLv : 1;
    haveManagerCnt = cnt;
    MaxLv = level >= ManagerCards::Row(managerIdx)->max_level;
    // Price and needed cards belong to the current level. If there is no row for it, both keep
    // their earlier values.
    if (const auto upgrade = ManagerCards::UpgradeRow(managerIdx, level)) {
        upgradePrice = upgrade->upgrade_cost;
        haveManagerCntMax = upgrade->need_card_count;
        textUpgradeCost->SetText(std::to_string(upgradePrice));
    }

    textManagerLv->SetText(std::to_string(level));
    textBuffLvPrev->SetText(Format("Lv.{0}", level));
    textBuffLvNext->SetText(MaxLv ? "MAX" : Format("Lv.{0}", level + 1));
    textBuffValuePrev->SetText(ManagerCards::SpeedText(managerIdx, false));
    // At the top level there is no next value, so the current one is shown and the parts of the
    // comparison are hidden.
    textBuffValueNext->SetText(ManagerCards::SpeedText(managerIdx, !MaxLv));
    for (const Ref<Node>& part : buffValueNext)
        part->SetActive(!MaxLv);

    const bool canGrow = record && !MaxLv;
    textManagerCnt->SetText(record && MaxLv ? "MAX" : std::to_string(haveManagerCnt));
    textManagerCntMax->SetText(Format("/{0}", haveManagerCntMax));
    textManagerCntMax->SetActive(canGrow);
    if (canGrow)
        sliderManagerCnt->SetValue(ManagerCards::Progress(haveManagerCnt, haveManagerCntMax));
    else
        sliderManagerCnt->SetValue(record ? 1 : 0);
    upgradePossible->SetActive(!MaxLv && haveManagerCnt > haveManagerCntMax);

    UpgradeBtn->SetActive(canGrow);
    upgradeRedDot->SetActive(canGrow && ProjectUtility::IsPossibleLevelupManager(managerIdx));
    BuyBtn->SetActive(!record);
    MaxLvObj->SetActive(MaxLv);
}

void PopupManagerUpgrade::UpdateMaterial(int material) const {
    // Uses the price and counts cached by UpdateManagerCnt, so that has to run before this for the
    // same manager.
    const bool canPay = !MaxLv && material >= upgradePrice && haveManagerCnt >= haveManagerCntMax;
    UpgradeBtn->SetInteractable(canPay);
    upgradeRedDot->SetActive(canPay && ProjectUtility::IsPossibleLevelupManager(managerIdx));
}

void PopupManagerUpgrade::OnClickUpgrade() {
    if (MaxLv)
        return;
    if (CurMode().Material.Get() < upgradePrice || haveManagerCnt < haveManagerCntMax) {
        Screens().OpenUI<PopupInsufficientMaterial>(
            this,
            [this](const Ref<PopupInsufficientMaterial>& popup) {
                // Either part may be covered already, so each shortage stops at 0. With 14 of 20
                // cards and enough material, the popup offers 6 cards and no material.
                popup->SetData(managerIdx, std::max(0, haveManagerCntMax - haveManagerCnt),
                               std::max(0, upgradePrice - CurMode().Material.Get()));
            },
            {}, true, ProjectUtility::GetRunStage());
        return;
    }
    // Apply uses the record without a check, so a manager without one must not get past this
    // point.
    if (!ManagerCards::Owned(managerIdx))
        return;
    // Costs and seat are copied now, so Apply takes what was checked here even if the fields
    // change while the other popup is open.
    const LevelUp levelUp{managerIdx, equipFacilityIdx, upgradePrice, haveManagerCntMax};
    Screens().OpenUI<PopupManagerLevelUp>(
        this, [levelUp](const Ref<PopupManagerLevelUp>& popup) { popup->SetData(levelUp.managerIdx); },
        [this, levelUp] { Apply(levelUp); });
}

void PopupManagerUpgrade::Apply(const LevelUp& levelUp) const {
    // The preview compares with the old level, so it is set up first.
    ProjectUtility::PreviewManagerLevelUp(levelUp.managerIdx, levelUp.facilityIdx);

    const Shared<ManagerData> record = ManagerCards::Owned(levelUp.managerIdx);
    UserData().SetReward(RewardType::Currency, CurrencyID::Material, -levelUp.material);
    // The level rises before the cards are taken. The popup follows the card count and not the
    // level, so an update caused by the removal below already reads the new level and its costs.
    record->ManagerLevelUp();
    UserData().SetReward(RewardType::Manager, levelUp.managerIdx, -levelUp.cards);
    OnRefresh();
    // Sent last, so manager_lv is the level just reached.
    Track("m_manager_upgrade", {{"stage", TrackedStage()},
                                {"manager_idx", levelUp.managerIdx},
                                {"manager_lv", record->ManagerLv},
                                {"level", TrackedLevel()}});
}

void PopupManagerUpgrade::OnClickBuy() {
    const auto refresh = [this] {
        // The manager has a record after the purchase, so a full SetData is needed: it subscribes
        // to the card count and swaps the buy button for the upgrade button.
        SetData(managerIdx);
        OnRefresh();
    };
    ManagerCards::BuyNow(managerIdx, new_get_gem_price, {this, refresh});
}
