/*
 * Works out from the current progress whether a red dot should be on, and stores nothing itself.
 * Evaluate picks the rule for a category, SeatNeedsAttention judges one manager seat, and the two
 * shop checks stand apart because GameNotificationSystem adds steps of its own to them. Answers
 * are read afresh from user data, tables and game systems, so GameNotificationSystem has to ask
 * again when a source changes.
 */
#include "game/ui/badges/BadgeRules.h"

#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/island/OutGameSystem.h"
#include "game/lumpets/LumpetDraw.h"
#include "game/lumpets/LumpetInventorySlot.h"
#include "game/lumpets/LumpetRoster.h"
#include "game/lumpets/screens/LumpetShopComponent.h"
#include "game/managers/ManagerUtility.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/ShopTables.h"
#include "game/tower/economy/TimerSystem.h"
#include "game/tower/economy/TowerUtility.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/HistoryData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"

#include <algorithm>

using Kestovan::Tables;

namespace {

/// After this many adverts the VIP offer asks for attention.
constexpr int AdvertsBeforeVipHint = 3;

bool InEvent() {
    return GameRoot::Instance().CurGameType() == GameType::Event;
}

bool IsSeated(int managerIdx, bool forRoulette) {
    return ProjectUtility::IsEquipManager(managerIdx, -1) ||
           (forRoulette && ProjectUtility::IsEquipRouletteManager(managerIdx));
}

bool HasManagerToSeat(int facilityIdx) {
    if (!Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityIdx))
        return false;
    const bool forRoulette = facilityIdx == Config::RouletteIdx;
    const int showType = InEvent() ? 1 : 0;
    return std::ranges::any_of(CurMode().ManagerData, [&](const auto& owned) {
        const auto row = Tables::GetTable<Kestovan::ManagerBasic>()->GetData(owned->ManagerIdx);
        // A candidate has to fit the current game type, be of the right kind and be free. The
        // equality works both ways: EventGacha managers qualify only for the roulette, and the
        // others only for ordinary facilities. An owned manager without a table row is skipped.
        return row && row->show_type == showType &&
               (row->manage_type == Config::ManagerType::EventGacha) == forRoulette &&
               !IsSeated(owned->ManagerIdx, forRoulette);
    });
}

bool AnyManagerCanLevelUp() {
    return std::ranges::any_of(CurMode().ManagerData, [](const auto& manager) {
        return ProjectUtility::IsPossibleLevelupManager(manager->ManagerIdx);
    });
}

bool AnyLumpetCanLevelUp() {
    return std::ranges::any_of(CurMode().LumpetData, ProjectUtility::IsPossibleLevelupLumpet);
}

bool CanBuyLumpetSlot() {
    const auto& slots = GameRoot::Instance().OutGameSystem->lumpetInventoryManager.inventorySlots;
    return std::ranges::any_of(slots, [](const Shared<LumpetInventorySlot>& slot) {
        // The slot must still be closed, be one that is opened by purchase, and be affordable now.
        return !slot->isOn && slot->Condition() == ELumpetSlotDisable::Purchase &&
               ProjectUtility::CheckCost(Config::RewardType::Currency, slot->slotData.slot_open_type_id,
                                         slot->slotData.slot_open_type_value);
    });
}

bool IsLumpetShopDue() {
    return TimeSystem::GetCurTime() > LumpetShopComponent::GetNextRefreshTime();
}

bool ShouldHintAtVip() {
    const IUserDataMode& mode = CurMode();
    // All three must hold: 3 adverts on stage 2 without VIP light the hint, while 2 adverts, or
    // stage 1, do not.
    return mode.ShopData->Adcountproperty.Get() >= AdvertsBeforeVipHint && mode.StageData->StageIdx > 1 &&
           !GameRoot::Instance().ShopSystem->VIP;
}

bool HasUnclaimedHistory() {
    return std::ranges::any_of(UserData().CompleteHistory,
                               [](const auto& history) { return !history->ReceviedReward; });
}

// Takes the rule as a function, not as a result, so that it does not run at all where it does not
// apply. No value leaves the dot as it is, whereas false switches it off.
std::optional<bool> When(bool applies, bool (*rule)()) {
    return applies ? std::optional(rule()) : std::nullopt;
}

} // namespace

namespace BadgeRules {

std::optional<bool> Evaluate(NotificationCategory category) {
    using enum NotificationCategory;
    switch (category) {
    case ManagerLevelUp: return AnyManagerCanLevelUp();
    case HudLeftVIP: return ShouldHintAtVip();
    case HudLeftPass: return InEvent() && !GameRoot::Instance().ShopSystem->EventPass;
    // Gives false in an event and so switches the dot off, while the categories that go through
    // When keep their last state outside their game type.
    case LumpetInventoryOpenable: return !InEvent() && CanBuyLumpetSlot();
    case LumpetUpgradable: return When(!InEvent(), AnyLumpetCanLevelUp);
    case LumpetShopRefresh: return When(!InEvent(), IsLumpetShopDue);
    case LumpetShopUpgradable: return When(!InEvent(), LumpetDraw::CanUpgradeShop);
    case History: return HasUnclaimedHistory();
    case LumpetEventUpgradable: return When(InEvent(), AnyLumpetCanLevelUp);
    case TowerTicket: return ProjectUtility::CheckTowerEnable() && UserData().towerData->ticketCount.Get() > 0;
    case TowerShopRefresh:
        return ProjectUtility::CheckTowerEnable() && GameRoot::Instance().TimerSystem->towerShopRefresh.Get();
    default: return std::nullopt;
    }
}

bool SeatNeedsAttention(const FacilityData& facility, int facilityIdx, int managerSlotIdx) {
    // Slots count from 1 but the facility's seats from 0, so slot 1 reads seat 0. A slot outside 1
    // to Slot_MAX, such as 0, has no seat to read and is judged like an empty one.
    const bool isSeat = managerSlotIdx >= 1 && managerSlotIdx <= Config::Slot_MAX;
    const int manager = isSeat ? facility.GetManagerIdx(managerSlotIdx - 1) : FacilityData::NoManager;
    return manager == FacilityData::NoManager ? HasManagerToSeat(facilityIdx)
                                              : ProjectUtility::IsPossibleLevelupManager(manager);
}

bool IsFreePackReady() {
    // Strictly below zero: at exactly 0 the pack does not count as ready yet.
    return CurMode().ShopData->ADRemainTimeProperty.Get() < 0;
}

bool HasUnseenPackage() {
    return std::ranges::any_of(CurMode().ShopData->packageDatas, [](const auto& package) {
        // An index in NotifiedPackage silences that package even while its time is still running.
        return package->RemainTimeProperty.Get() > 0 && !MainData().NotifiedPackage.contains(package->PackageIdx);
    });
}

} // namespace BadgeRules
