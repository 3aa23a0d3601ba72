/*
 * Holds the red dot entries and keeps them in step with the player's progress. Create builds the
 * entries, then WatchSources subscribes to the values they depend on; a change there leads to
 * UpdateNotification, which asks BadgeRules and writes the answer to the entry's reactive value,
 * where bound screens pick it up. Entries have to exist before they are updated, because
 * ChangeOnceNotification passes over a missing one in silence. The subscriptions last until the
 * next Create, except those for the next floor, which are replaced whenever that floor is looked
 * up again.
 */
#include "game/ui/badges/GameNotificationSystem.h"

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/skills/BoostSystem.h"
#include "game/tables/FacilityTables.h"
#include "game/tower/economy/TimerSystem.h"
#include "game/ui/badges/BadgeRules.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/TowerData.h"

using Category = NotificationCategory;

namespace {

/// Nothing outside an event stage.
Shared<FacilityData> Roulette() {
    const auto& roulette = CurMode().EventData->RouletteData;
    return roulette && GameRoot::Instance().CurGameType() == GameType::Event ? roulette->facilityData : nullptr;
}

} // namespace

GameNotificationSystem& Badges() {
    return *GameRoot::Instance().GameNotification;
}

void GameNotificationSystem::Create() {
    notifications.clear();
    disposables.Renew();
    // The loop ends at the last enumerator, so a category added after TowerShopRefresh gets an
    // entry only if this bound moves too. The two left out get theirs per facility below.
    for (int value = 0; value <= static_cast<int>(Category::TowerShopRefresh); ++value) {
        const auto category = static_cast<NotificationCategory>(value);
        if (category != Category::FacilityManagerSlot && category != Category::SlotAddOnce)
            Add(category, IsPassive(category) ? NotificationType::Passive : NotificationType::Once);
    }
    for (const auto& [idx, facility] : CurMode().StageData->FacilityState) {
        AddSeats(*facility, Category::FacilityManagerSlot, facility->FacilityIndex, 1);
        Add(Category::SlotAddOnce, NotificationType::Once, facility->FacilityIndex);
    }
    // These entries come on top of the untargeted GachaManagerSlot entry from the loop, and start
    // at slot 0: if Slot_MAX were 3, a facility would get slots 1 to 3 and the roulette 0 to 3.
    if (const auto roulette = Roulette())
        AddSeats(*roulette, Category::GachaManagerSlot, Config::RouletteIdx, 0);
    WatchSources();
}

void GameNotificationSystem::Add(NotificationCategory category, NotificationType type, int targetIdx,
                                 int targetSubIdx) {
    const auto entry = std::make_shared<NotificationData>();
    entry->type = type;
    entry->category = category;
    entry->targetIdx = targetIdx;
    entry->targetSubIdx = targetSubIdx;
    notifications[category].emplace_back(entry);
}

void GameNotificationSystem::AddSeats(FacilityData& facility, NotificationCategory category, int facilityIdx,
                                      int firstSlot) {
    for (int slot = firstSlot; slot <= Config::Slot_MAX; ++slot)
        Add(category, NotificationType::Passive, facilityIdx, slot);
    // A change in one seat updates the whole category, because seating or releasing a manager also
    // changes who is free for the other empty seats.
    for (int seat = 0; seat < Config::Slot_MAX; ++seat)
        facility.ManagerProperty(seat).OnChange(disposables, [this, category](int) { UpdateNotification(category); });
}

template <class T>
void GameNotificationSystem::Follow(const Reactive<T>& source, NotificationCategory category) {
    source.Subscribe(disposables, [this, category](const T&) { UpdateNotification(category); });
}

void GameNotificationSystem::WatchSources() {
    const UserDataSystem& user = UserData();
    CurMode().Material.Subscribe(disposables, [this](int material) { UpdateMaterial(material); });
    for (const auto category :
         {Category::FacilityManagerSlot, Category::FacilityAdd, Category::ManagerLevelUp, Category::HudLeftPass,
          Category::GachaManagerSlot, Category::ShopPackage, Category::LumpetInventoryOpenable})
        UpdateNotification(category);

    Follow(user.mainData->Rice, Category::LumpetUpgradable);
    Follow(user.eventData->Rice, Category::LumpetEventUpgradable);
    // Depends on the clock and not on a reactive value, so it is worked out here and then again by
    // UpdateOneSeconds.
    UpdateNotification(Category::LumpetShopRefresh);
    Follow(user.mainData->Rice, Category::LumpetShopUpgradable);
    Follow(user.mainData->KorvatCoin, Category::LumpetShopUpgradable);
    UpdateNotification(Category::History);
    GameRoot::Instance().BoostSystem->IsBoost.Subscribe(disposables, [this](bool) { BottomTutoChecNotiBoost(); });
    Follow(CurMode().ShopData->ADRemainTimeProperty, Category::HudBottomShopADCardPack);
    CurMode().ShopData->Adcountproperty.OnChange(disposables,
                                                 [this](int) { UpdateNotification(Category::HudLeftVIP); });
    Follow(user.towerData->ticketCount, Category::TowerTicket);
    Follow(GameRoot::Instance().TimerSystem->towerShopRefresh, Category::TowerShopRefresh);
}

void GameNotificationSystem::UpdateNotification(NotificationCategory category) {
    if (notifications.empty())
        return;
    switch (category) {
    case Category::FacilityManagerSlot:
        for (const auto& [idx, facility] : CurMode().StageData->FacilityState)
            UpdateSeats(facility->FacilityIndex);
        return;
    case Category::GachaManagerSlot:
        if (Roulette())
            UpdateSeats(Config::RouletteIdx);
        return;
    case Category::FacilityAdd: return WatchNextFloor();
    case Category::HudBottomShopADCardPack:
        // A ready free pack takes over from the other card pack dot, which this case only ever
        // switches off.
        if (BadgeRules::IsFreePackReady())
            ChangeOnceNotification(Category::HudBottomShopCardkPack, false);
        return UpdateShopDot(category, BadgeRules::IsFreePackReady());
    case Category::ShopPackage: return UpdateShopDot(category, BadgeRules::HasUnseenPackage());
    default:
        if (const std::optional<bool> on = BadgeRules::Evaluate(category))
            ChangeOnceNotification(category, *on);
    }
}

void GameNotificationSystem::UpdateShopDot(NotificationCategory category, bool value) {
    ChangeOnceNotification(category, value);
    // The lock check comes last because it can only switch off, and the rule may just have said on
    // for a locked shop. The dereference relies on the untargeted entry that Create makes for both
    // categories passed here.
    IsLockCheck(*GetData(category), HudBottomNotiTuto::Shop);
}

void GameNotificationSystem::IsLockCheck(NotificationData& notidata, HudBottomNotiTuto status) {
    using enum Config::ContentsOpenType;
    if (!ProjectUtility::ContentsOpenCheck(status == HudBottomNotiTuto::Shop ? shop : card_inven))
        notidata.on.Set(false);
}

void GameNotificationSystem::WatchNextFloor() {
    // Comes before the early returns, so that callbacks for a former floor cannot go on switching
    // the dot.
    facilityAddDisposable.Renew();
    const StageData& stage = *CurMode().StageData;
    if (stage.IsMaxFloor()) {
        ChangeOnceNotification(Category::FacilityAdd, false);
        return;
    }
    const auto floor =
        Kestovan::Tables::GetTable<Kestovan::FacilityStage>()->GetData(stage.StageIdx, stage.NextOpenFloor);
    const auto condition = floor ? stage.GetFacility(floor->build_condition_idx) : nullptr;
    if (!condition)
        return;

    // Holds the facility weakly, because this ends up in a callback on the facility's own
    // LevelProperty, where a shared pointer could keep it alive. Level and money must both
    // suffice: for a required level of 10 and a cost of 500, level 10 with 500 lights the dot, and
    // level 9 does not, whatever the money.
    const auto update = [this, floor, level = std::weak_ptr(condition)] {
        const auto facility = level.lock();
        const bool isAllowed = facility && facility->LevelProperty.Get() >= floor->build_condition_level;
        ChangeOnceNotification(Category::FacilityAdd, isAllowed && CurMode().Money.Get() >= floor->build_cost);
    };
    condition->LevelProperty.OnChange(facilityAddDisposable, [this, floor, update](int level) {
        // This dot looks at the level alone, not the money, and each further level change at or
        // above the requirement switches it on again.
        if (level >= floor->build_condition_level)
            ChangeOnceNotification(Category::FacilityAddOnce, true);
        update();
    });
    CurMode().Money.OnChange(facilityAddDisposable, [update](const BigInt&) { update(); });
}

void GameNotificationSystem::UpdateSeats(int facilityIdx) {
    for (int slot = 1; slot <= Config::Slot_MAX; ++slot)
        CheckNotificationForManager(facilityIdx, slot);
}

void GameNotificationSystem::UpdateTakenSeats(const FacilityData& facility) {
    // Empty seats are skipped, since material affects who can level up and not who is free. Seat 0
    // is passed on as slot 1.
    for (int seat = 0; seat < Config::Slot_MAX; ++seat)
        if (facility.GetManagerIdx(seat) != FacilityData::NoManager)
            CheckNotificationForManager(facility.FacilityIndex, seat + 1);
}

void GameNotificationSystem::CheckNotificationForManager(int facilityIdx, int managerSlotIdx) {
    const auto category =
        facilityIdx == Config::RouletteIdx ? Category::GachaManagerSlot : Category::FacilityManagerSlot;
    const auto entry = GetData(category, facilityIdx, managerSlotIdx);
    if (const auto facility = entry ? CurMode().StageData->GetFacility(facilityIdx) : nullptr)
        entry->on.Set(BadgeRules::SeatNeedsAttention(*facility, facilityIdx, managerSlotIdx));
}

void GameNotificationSystem::UpdateMaterial(int /*material*/) {
    for (const auto& [idx, facility] : CurMode().StageData->FacilityState)
        UpdateTakenSeats(*facility);
    if (const auto roulette = Roulette())
        UpdateTakenSeats(*roulette);
    UpdateNotification(Category::ManagerLevelUp);
}

void GameNotificationSystem::ChangeOnceNotification(NotificationCategory category, bool value, int targetIdx) {
    const auto entries = notifications.find(category);
    if (entries == notifications.end())
        return;
    // Compares only the facility and takes the first match, whatever its seat, so it suits
    // categories with one entry per target. Single seats are set through
    // CheckNotificationForManager.
    const auto entry =
        std::ranges::find_if(entries->second, [=](const auto& data) { return data->targetIdx == targetIdx; });
    if (entry != entries->second.end())
        (*entry)->on.Set(value);
}

void GameNotificationSystem::CheckChangeOnceNotification(NotificationCategory category, bool value, int targetIdx) {
    if (value)
        ChangeOnceNotification(category, true, targetIdx);
}

Shared<GameNotificationSystem::NotificationData>
GameNotificationSystem::GetData(NotificationCategory category, int targetIdx, int targetSubIdx) const {
    // Both indexes must match exactly, NoTarget included. A caller's shared pointer keeps an entry
    // alive after Create clears the map, but updates then go to the new entry.
    if (const auto entries = notifications.find(category); entries != notifications.end())
        for (const auto& entry : entries->second)
            if (entry->targetIdx == targetIdx && entry->targetSubIdx == targetSubIdx)
                return entry;
    return nullptr;
}

bool GameNotificationSystem::IsPassive(NotificationCategory category) {
    // GachaManagerSlot gives false here, yet its seat entries are Passive, because AddSeats sets
    // that type itself.
    return category == Category::FacilityManagerSlot || category == Category::FacilityAdd;
}

void GameNotificationSystem::BottomTutoCheckNotiCard() {
    UpdateNotification(Category::ManagerLevelUp);
}

void GameNotificationSystem::BottomTutoCheckNotiShop() {
    // Both dots are held off while the shop is locked, and WatchSources does not watch for the
    // unlocking, so they are worked out again here.
    UpdateNotification(Category::HudBottomShopADCardPack);
    UpdateNotification(Category::ShopPackage);
}

void GameNotificationSystem::BottomTutoChecNotiBoost() {
    // Lit while no boost is running. BadgeRules has no rule for Boost, so UpdateNotification would
    // leave it alone.
    ChangeOnceNotification(Category::Boost, !GameRoot::Instance().BoostSystem->IsBoost.Get());
}
