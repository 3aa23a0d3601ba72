#pragma once

// A red dot is an on/off value, kept by category and for a few categories by facility and manager seat. A feature
// either switches one itself (`ChangeOnceNotification`) or has it worked out again from the player's progress
// (`UpdateNotification`). Screens never work one out: they bind to it (GameNotificationRegister.h). Nothing is saved.

#include "engine/base/EnumNames.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"

#include <map>
#include <optional>
#include <vector>

class FacilityData;

/// Keeps the red dots.
class GameNotificationSystem : public Mortal {
public:
    enum class NotificationType { Once, Passive };
    enum class HudBottomNotiTuto { Card = 1, Shop = 3 };
    enum class NotificationCategory {
        FacilityManagerSlot,
        FacilityAdd,
        FacilityAddOnce,
        SlotAddOnce,
        ManagerLevelUp,
        Boost,
        ShopInCardPack,
        HudBottomShopADCardPack,
        HudBottomShopCardkPack,
        ShopPackage,
        HudLeftVIP,
        ReviseHireCheck,
        ExchangeCheck,
        FeverCoin,
        ShowCase,
        HudLeftPass,
        GachaManagerSlot,
        LumpetInventoryOpenable,
        LumpetUpgradable,
        LumpetShopRefresh,
        LumpetShopUpgradable,
        History,
        LumpetEventUpgradable,
        TowerTicket,
        TowerShopRefresh,
    };
    friend ENUM_NAMES(NotificationCategory, FacilityManagerSlot, FacilityAdd, FacilityAddOnce, SlotAddOnce,
                      ManagerLevelUp, Boost, ShopInCardPack, HudBottomShopADCardPack, HudBottomShopCardkPack,
                      ShopPackage, HudLeftVIP, ReviseHireCheck, ExchangeCheck, FeverCoin, ShowCase, HudLeftPass,
                      GachaManagerSlot, LumpetInventoryOpenable, LumpetUpgradable, LumpetShopRefresh,
                      LumpetShopUpgradable, History, LumpetEventUpgradable, TowerTicket, TowerShopRefresh)

    static constexpr int NoTarget = -1;

    /// One dot.
    struct NotificationData {
        NotificationType type = NotificationType::Once;
        NotificationCategory category{};
        /// A facility, and a manager seat counted from 1.
        int targetIdx = NoTarget;
        int targetSubIdx = NoTarget;
        Reactive<bool> on;
    };

    /// Makes every entry anew for the current stage. What was bound to the old entries has to bind again.
    void Create();

    /// Works the category out again. One that only features switch is left alone.
    void UpdateNotification(NotificationCategory category);
    void ChangeOnceNotification(NotificationCategory category, bool value, int targetIdx = NoTarget);
    /// The same, but it only ever switches on.
    void CheckChangeOnceNotification(NotificationCategory category, bool value, int targetIdx = NoTarget);
    /// Nothing when there is no such entry.
    Shared<NotificationData> GetData(NotificationCategory category, int targetIdx = NoTarget,
                                     int targetSubIdx = NoTarget) const;
    static bool IsPassive(NotificationCategory category);

    /// A seated manager who can level up lights the seat, and so does one who could take it while it is empty.
    void CheckNotificationForManager(int facilityIdx, int managerSlotIdx);
    void UpdateMaterial(int material);
    /// Switches the entry off while its feature is locked.
    static void IsLockCheck(NotificationData& notidata, HudBottomNotiTuto status);

    /// For when a button of the bottom bar is unlocked.
    void BottomTutoCheckNotiCard();
    void BottomTutoCheckNotiShop();
    void BottomTutoChecNotiBoost();
    void UpdateOneSeconds() { UpdateNotification(NotificationCategory::LumpetShopRefresh); }
    /// A granted card pack lights no dot.
    void ChangeHudBottomCardpackNoti(NotificationCategory /*category*/, int /*cardidx*/, int /*itemidx*/) {}

private:
    void Add(NotificationCategory category, NotificationType type, int targetIdx = NoTarget,
             int targetSubIdx = NoTarget);
    void AddSeats(FacilityData& facility, NotificationCategory category, int facilityIdx, int firstSlot);
    void WatchSources();
    template <class T>
    void Follow(const Reactive<T>& source, NotificationCategory category);
    void UpdateSeats(int facilityIdx);
    void UpdateTakenSeats(const FacilityData& facility);
    void UpdateShopDot(NotificationCategory category, bool value);
    void WatchNextFloor();

    std::map<NotificationCategory, std::vector<Shared<NotificationData>>> notifications;
    /// The subscriptions of one `Create`, and those that watch the next floor.
    Lifetime disposables;
    Lifetime facilityAddDisposable;
};

using NotificationCategory = GameNotificationSystem::NotificationCategory;

/// The root's red dots.
GameNotificationSystem& Badges();
