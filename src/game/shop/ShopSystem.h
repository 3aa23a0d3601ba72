#pragma once

// The shop's state between its screens: what the player owns for good, the package offers and the free pack's cool
// time. An offer is a record with a start time, and what is left of it is worked out once a second, never stored.
// Every purchase from the store goes through `InappPurchase`.

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/reactive/Reactive.h"
#include "game/shop/InAppPurchaseLocation.h"

#include <optional>
#include <string>

class ShopSystem : public Mortal {
public:
    /// `ShopPackage` rows: the offer that the tower makes, and the starter package with a popup of its own.
    static constexpr int TowerPackageIdx = 5001;
    static constexpr int StarterPackateIdx = 10001;
    /// `ShopVip` rows: VIP, and the premium event pass.
    static constexpr int ShopVipTableIdx = 90001;
    static constexpr int ShopPassTableIdx = 90002;
    /// The store's products that the game knows by name.
    static constexpr const char* VipProduct = "lumpet_vip";
    static constexpr const char* PassProduct = "lumpet_pass_001";

    /// After each load of the player's progress.
    void Init();
    void Update();

    /// Makes the standing offers of a new game or a new event stage.
    void CreateData();
    /// In an event, has its progress open offers.
    void ChangeMode();
    /// Starts or restarts the timed offers that this stage has reached.
    void AssignPackage(int stageIdx, bool eventPassClear = false);
    void AssignPackageByEvent();
    void AssignPackageByTower();

    void SetEventPass(bool value);
    /// Counts a watched advert towards the VIP icon's timer.
    void AddADCount();
    /// Starts the free pack's cool time over.
    void ResetADCardtime();

    /// `OnSuccess` grants the goods, and the save follows it at once. It runs even if the screen that asked has gone,
    /// so it captures only values and `Ref`s.
    void InappPurchase(const std::string& product_id, int itemIdx, InAppPurchaseLocation location,
                       const Callback<>& OnSuccess, const Callback<>& OnFailed = {});
    /// Nothing when the store does not know the product.
    static std::optional<std::string> PriceText(const std::string& product_id);

    bool VIP = false;
    /// The premium event pass is owned.
    bool EventPass = false;
    /// Seconds left on the VIP icon's timer; below 1 while it is stopped.
    Reactive<int> OnVipCooltime{-1};

    int vip_icon_ad_count = 5;
    int vip_icon_time = 5;
    int free_cardpack_cooltime = 60;
    /// Gems for the second and the third hire seat.
    int hire_addslot_gem1 = 0;
    int hire_addslot_gem2 = 0;

private:
    void Tick();
    void CompletePurchase(const std::string& product_id, const Callback<>& OnSuccess);

    float deltaTime = 0;
    int cur_vip_ad_count = 0;
    DateTime vipStartTime;
    /// The watches on an event's progress.
    Lifetime disposables;
    InAppPurchaseLocation curLocation = InAppPurchaseLocation::none;
};
