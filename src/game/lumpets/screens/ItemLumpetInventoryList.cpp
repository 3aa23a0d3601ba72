/*
 * Draws one inventory slot in its three states and handles levelling, dismissing and buying the
 * slot. Init sets the state and picks the path: a closed slot shows its opening condition, and a
 * used one shows the next level's cost and watches the player's rice to keep the red dot current.
 * Costs are worked out anew at each use, so the dot follows both level and balance. The spending
 * on levels and the dismissal itself are left to the roster functions, while a slot purchase is
 * paid and saved here.
 */
#include "game/lumpets/screens/ItemLumpetInventoryList.h"

#include "engine/base/Format.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/lumpets/LumpetInventorySlot.h"
#include "game/lumpets/LumpetRoster.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/lumpets/screens/ItemLumpetListBase.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/lumpets/screens/PopupLumpetInventory.h"
#include "game/lumpets/screens/PopupLumpetShopInfo.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/ShopUtility.h"
#include "game/skills/SkillTypes.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/LumpetShopData.h"

#include <optional>

using Kestovan::LumpetSlotData;
using Kestovan::Tables;
using ProjectUtility::LumpetPrice;

REGISTER_COMPONENT(ItemLumpetInventoryList)

namespace {

// The table holds the condition as a plain number. Only slots of this kind have a price; for the
// others the same two columns mean something else, so check this before calling PriceOf.
bool IsForSale(const LumpetSlotData& slot) {
    return static_cast<ELumpetSlotDisable>(slot.slot_open_type) == ELumpetSlotDisable::Purchase;
}

LumpetPrice PriceOf(const LumpetSlotData& slot) {
    return {Config::RewardType::Currency, slot.slot_open_type_id, slot.slot_open_type_value};
}

std::string ConditionText(const LumpetSlotData& slot) {
    const int value = slot.slot_open_type_value;
    // A missing monument row gives an empty text instead of a broken sentence.
    const auto aboutMonument = [&](int idx) {
        const auto monument = Tables::GetTable<Kestovan::MonumentList>()->GetData(idx);
        return monument ? Tr(slot.slot_name, Tr(monument->name), value) : "";
    };
    switch (static_cast<ELumpetSlotDisable>(slot.slot_open_type)) {
    // The two monument conditions keep the index in different columns. Here the value is the
    // index, so 12 names monument 12; for a monument level the id column names it and the value is
    // the level to reach.
    case ELumpetSlotDisable::KorvatMonument: return aboutMonument(value);
    case ELumpetSlotDisable::MonumentLevel: return aboutMonument(slot.slot_open_type_id);
    case ELumpetSlotDisable::CityClear: {
        const auto city = Tables::GetTable<Kestovan::CityList>()->GetData(value);
        return city ? Tr(slot.slot_name, Tr(city->city_name)) : "";
    }
    case ELumpetSlotDisable::Purchase:
        return Tr(slot.slot_name, ProjectUtility::GetRewardString(Config::RewardType::Currency, slot.slot_open_type_id),
                  value);
    case ELumpetSlotDisable::KorvatLevel:
    case ELumpetSlotDisable::StageClear:
    case ELumpetSlotDisable::LumpetPower:
    case ELumpetSlotDisable::Event: return Tr(slot.slot_name, value);
    }
    return "";
}

/// Nothing once the Lumpet has reached the last level of its grade.
std::optional<LumpetPrice> NextLevelCost(int lumpetId) {
    const auto basic = LumpetDisplay::Basic(lumpetId);
    const auto owned = LumpetDisplay::Owned(lumpetId);
    if (!basic || !owned)
        return std::nullopt;
    const auto levels =
        Tables::GetTable<Kestovan::LumpetUpgrade>()->Where(&Kestovan::LumpetUpgradeData::grade, basic->lumpet_grade);
    // The last row counts as the highest level, which relies on the grade's rows being in rising
    // order. If that row is level 30, a Lumpet at 30 has no next cost, and one at 29 still does.
    if (levels.empty() || owned->LumpetLv >= levels.back()->level)
        return std::nullopt;
    return ProjectUtility::GetLumpetLevelCost(basic->lumpet_grade, owned->LumpetLv);
}

} // namespace

void ItemLumpetInventoryList::OnCreate() {
    ItemLumpetListBase::OnCreate();
    upgradeBtn->OnClick.Subscribe(this, [this] { OnClickUpgrade(); });
    fireBtn->OnClick.Subscribe(this, [this] { OnClickFire(); });
    slotOpenBtn->OnClick.Subscribe(this, [this] { OnClickSlotOpen(); });
}

void ItemLumpetInventoryList::Init(int id, ELumpetSlotInventory slotState, int slot) {
    // Runs the overridden InitStat before the new state is stored, so InitStat must not depend on
    // the state.
    ItemLumpetListBase::Init(id, slot);
    state = slotState;
    const bool isClosed = state == ELumpetSlotInventory::InventoryDisable;
    const bool isUsed = state == ELumpetSlotInventory::InventoryUsing;
    lockObj->SetActive(isClosed);
    disableText->SetActive(isClosed);
    unlockObj->SetActive(isUsed);
    upgradeObject->SetActive(isUsed);
    Empty->SetActive(state == ELumpetSlotInventory::inventoryEmpry);
    // Hidden for all states first; ShowCondition turns it back on only for a slot that is for
    // sale.
    slotOpenBtn->SetActive(false);

    // Ends the watch of the previous Init. Without it a reused cell would gather one subscription
    // per Init, and an empty or closed slot would still react to rice.
    disposable.Renew();
    if (isClosed)
        ShowCondition();
    if (!isUsed)
        return;
    UpdateUpgradeCost();
    CurMode().Rice.Subscribe(disposable, [this](const BigInt&) { CheckUpgradeCost(); });
}

void ItemLumpetInventoryList::ShowCondition() {
    slotData = Tables::GetTable<Kestovan::LumpetSlot>()->GetData(slotId);
    if (!slotData)
        return;
    disableText->SetText(ConditionText(*slotData));
    if (!IsForSale(*slotData))
        return;
    const LumpetPrice price = PriceOf(*slotData);
    LumpetDisplay::ShowPrice(slotOpenImg, slotOpenText, price);
    slotOpenBtn->SetActive(true);
    // The button stays visible but can't be pressed while the price is out of reach. This is
    // decided when the slot is drawn and isn't watched afterwards.
    slotOpenBtn->SetInteractable(price.IsAffordable());
    slotRedDot->SetActive(price.IsAffordable());
}

void ItemLumpetInventoryList::InitStat() {
    const auto owned = LumpetDisplay::Owned(lumpetId);
    if (!owned)
        return;
    const int level = owned->LumpetLvProperty.Get();
    const auto skillLevel = [&](LumpetStat stat) {
        return LumpetDisplay::LevelText(ProjectUtility::GetLumpetSkillLevel(lumpetId, level, stat).value_or(0));
    };
    lvText->SetText(Tr("str_manager_auto_condition", level));
    // The order follows StatTexts: value, work, move, active. All four are strings, so a swap
    // would compile and show levels beside the wrong skills. The first is a percentage, the others
    // are skill levels.
    ShowStats(
        {LumpetDisplay::Percent(ProjectUtility::GetLumpetStatTargetValue(lumpetId, LumpetStat::ValueAddtive, level)),
         skillLevel(LumpetStat::SlotSpeed), skillLevel(LumpetStat::MoveSpeed), skillLevel(LumpetStat::Probability)});
    // Replaces the skill's name that ShowStats has just written, so it has to come after. It
    // relies on there being two texts: with one, front and back are the same and the value would
    // be lost.
    power.front()->SetText(Tr("str_lumpet_stat_work_power2"));
}

// Decides anew whether there is a next level, and hides the button and its text at the last one.
// The result is also kept in isRedDot.
void ItemLumpetInventoryList::UpdateUpgradeCost() {
    const auto cost = NextLevelCost(lumpetId);
    upgradeBtn->SetActive(cost.has_value());
    upgradeText->SetActive(cost.has_value());
    if (cost)
        LumpetDisplay::ShowPrice(upgradeCostImg, upgradeCostText, *cost);
    isRedDot = cost && cost->IsAffordable();
    redDot->SetActive(isRedDot);
}

// The light version for each change of rice: the price can't change with the balance, so only the
// dot is redrawn. It leaves isRedDot as it was.
void ItemLumpetInventoryList::CheckUpgradeCost() const {
    const auto cost = NextLevelCost(lumpetId);
    redDot->SetActive(cost && cost->IsAffordable());
}

void ItemLumpetInventoryList::OnClickInfo() {
    PopupLumpetShopInfo::Open(lumpetId, false);
}

void ItemLumpetInventoryList::OnClickUpgrade() {
    // The animation plays only after a level was really gained; a refusal has already been
    // explained to the player.
    if (ProjectUtility::LumpetUpgradeCheck(lumpetId))
        anim->Play(LumpetDisplay::LevelUpState);
}

void ItemLumpetInventoryList::OnClickFire() {
    // The Lumpet is gone, so its cell stops following the rice. A refused dismissal keeps the
    // watch.
    if (ProjectUtility::LumpetFire(lumpetId))
        disposable.Renew();
}

void ItemLumpetInventoryList::OnClickSlotOpen() {
    if (!slotData || !IsForSale(*slotData))
        return;
    const LumpetPrice price = PriceOf(*slotData);
    // Asked again on the tap, because the balance may have changed since the button was drawn.
    if (!price.IsAffordable()) {
        const std::string name = ProjectUtility::GetRewardString(price.type, price.idx);
        ProjectUtility::ShowFailGoShopPopup(Screens().GetUI<PopupLumpetInventory>(), name,
                                            Tr("str_shop_lumpet_hire_popup_fail1", name), true);
        return;
    }
    UserDataSystem& user = UserData();
    price.Pay();
    PlaySound("unlock");
    user.mainData->LumpetShopData->purchaseSlot.Add(slotData->idx);
    // Saved after both the payment and the new slot are in the records, so that one save covers
    // the two together.
    user.Save(false);
    // Only slots paid with this currency are reported as gems; the price itself may name another.
    if (price.idx == Config::CurrencyID::Cash)
        ProjectUtility::TrackLumpetGems(TrackedStage(), Format("add_Lumpet_slot_{0}", slotData->idx), price.value);
}
