/*
 * Keeps the shop's timers, opens offers as the player progresses, and carries purchases from the
 * request to the save. `Init` reads ownership from the bought product ids, and `Update` then calls
 * `Tick` about once a second to refresh the remaining times from their start times. Timed offers
 * open by three routes: a stage, an event's progress or the tower; each ends in `Offers::Start`. A
 * purchase runs from `InappPurchase` through the store's answer to `CompletePurchase`, which
 * grants, saves and then uploads or suggests signing in.
 */
#include "game/shop/ShopSystem.h"

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/machine/services/OutsideServices.h"
#include "engine/machine/services/Store.h"
#include "engine/scene/Time.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Loading.h"
#include "game/core/TimeSystem.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/screens/HUDQuest.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/services/KsFirebaseDataProp.h"
#include "game/services/KsPlatformLoginProp.h"
#include "game/services/PluginSystem.h"
#include "game/services/screens/PopupDataSave.h"
#include "game/shop/InAppPurchaseLocation.h"
#include "game/shop/Offers.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopExtentions.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/ui/hud/HUDLeft.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/PackageData.h"
#include "game/userdata/records/ShopData.h"

#include <algorithm>

using Kestovan::ShopPackageData;
using Kestovan::ShopPackageExtention::GetListByGameType;

namespace {

// Only tells whether the id is listed; `CompletePurchase` lists an id once, however often the
// product is bought.
bool HasBought(std::string_view product) {
    return std::ranges::count(UserData().BuyInappIds, product) > 0;
}

void UpdateOwnershipBadges() {
    Badges().UpdateNotification(NotificationCategory::HudLeftVIP);
    Badges().UpdateNotification(NotificationCategory::HudLeftPass);
}

bool IsOpenOnStage(const ShopPackageData& row, int stageIdx) {
    // The event and tower conditions are refused here because `AssignPackageByEvent` and
    // `AssignPackageByTower` handle them. An `open_type` without a case of its own counts as open
    // at once.
    switch (row.open_type) {
    case Offers::ByStage: return stageIdx >= row.open_value;
    case Offers::ByPurchases:
        return UserData().GetRecordCount(Config::RecordCountKeys::BuyInAppCountTotal) >= row.open_value;
    case Offers::ByMissionOnce:
    case Offers::ByRouletteOnce:
    case Offers::ByMission:
    case Offers::ByTowerDefeat: return false;
    default: return true;
    }
}

bool IsOpenInEvent(const ShopPackageData& row, const EventData& event) {
    switch (row.open_type) {
    case Offers::ByStage:
    case Offers::ByPurchases:
    case Offers::ByTowerDefeat: return false;
    case Offers::ByMissionOnce:
    case Offers::ByMission: return event.QuestLevel.Get() >= row.open_value;
    case Offers::ByRouletteOnce:
        // An event can lack roulette data, and then these offers stay closed.
        return event.RouletteData && event.RouletteData->facilityData->LevelProperty.Get() >= row.open_value;
    default: return true;
    }
}

/// A purchase is worth keeping beyond this device.
void SecurePurchase() {
    const PluginSystem& plugins = *GameRoot::Instance().PluginSystem;
    // A signed-in player's data is uploaded at once. Anyone else gets a message whose button leads
    // to the save popup with auto-save switched on.
    if (plugins.LoginProp->fUser) {
        plugins.DataProp->UpLoadData();
        return;
    }
    Screens().OpenUI<PopupMessage>(&Screens(), [](const Ref<PopupMessage>& message) {
        const auto signIn = [] {
            Screens().OpenUI<PopupDataSave>(&Screens(),
                                            [](const Ref<PopupDataSave>& popup) { popup->SetAutoSave(true); });
        };
        message->Show(Tr("str_popup_data_title"), Tr("str_purchase_save"), PopupMessage::Type::ONE_BTN, signIn, {},
                      "str_button_confirm", "str_button_cancel", true, true);
    });
}

} // namespace

void ShopSystem::Init() {
    free_cardpack_cooltime = DefineValue("shop_cardpack_ads_time");
    hire_addslot_gem1 = DefineValue("hire_addslot_gem1");
    hire_addslot_gem2 = DefineValue("hire_addslot_gem2");
    VIP = HasBought(VipProduct);
    EventPass = HasBought(PassProduct);
    Offers::Current().Create();
    UpdateOwnershipBadges();

    // Just over one second, so the `Update` below ticks at once and the times are right before the
    // first frame.
    deltaTime = 1.00001f;
    Update();
}

void ShopSystem::Update() {
    if (deltaTime < 1) {
        deltaTime += Time::Delta();
        return;
    }
    // The remainder carries over: 0.99 plus a frame of 0.02 makes 1.01, and the next call ticks
    // and keeps 0.01.
    deltaTime -= 1;
    // No mode may be in play yet, and `Tick` needs its shop record.
    if (UserData().CurMode)
        Tick();
}

void ShopSystem::Tick() {
    ShopData& shop = Offers::Current();
    shop.ADRemainTimeProperty.Set(TimeSystem::SecondsLeft(shop.AdCreateTime, free_cardpack_cooltime));

    const auto packages = Kestovan::Tables::GetTable<Kestovan::ShopPackage>();
    // Standing offers, offers without a row and those with no start time keep the remaining time
    // they have.
    for (const Shared<PackageData>& offer : shop.packageDatas)
        if (const auto row = packages->GetData(offer->PackageIdx);
            row && row->type == Offers::Timed && offer->StartTime.IsSet())
            offer->RemainTimeProperty.Set(TimeSystem::SecondsLeft(offer->StartTime, row->limit_time));

    if (!VIP && vipStartTime.IsSet())
        OnVipCooltime.Set(TimeSystem::SecondsLeft(vipStartTime, vip_icon_time));
}

void ShopSystem::CreateData() {
    for (const ShopPackageData* row : GetListByGameType())
        if (row->type == Offers::Standing)
            Offers::AddStanding(Offers::Current(), *row);
}

void ShopSystem::ChangeMode() {
    // Done before the early return, so that leaving an event also ends the watches on its
    // progress.
    disposables.Renew();
    if (GameRoot::Instance().CurGameType() != GameType::Event)
        return;
    const EventData& event = *CurMode().EventData;
    // The new level is ignored, because the handler checks every row against the event's present
    // state.
    const auto assign = [this](int) { AssignPackageByEvent(); };
    event.QuestLevel.OnChange(disposables, assign);
    if (event.RouletteData)
        event.RouletteData->facilityData->LevelProperty.OnChange(disposables, assign);
}

void ShopSystem::AssignPackage(int stageIdx, bool eventPassClear) {
    // Every open row is started again on each call, so an offer that is already running gets its
    // full time back and, where its row has other groups, new goods.
    for (const ShopPackageData* row : GetListByGameType())
        if (row->type == Offers::Timed && IsOpenOnStage(*row, stageIdx))
            Offers::Start(Offers::Current(), *row);
    if (eventPassClear)
        EventPass = false;
    Badges().UpdateNotification(NotificationCategory::ShopPackage);
}

void ShopSystem::AssignPackageByEvent() {
    const bool isOnStage = static_cast<bool>(GameRoot::Instance().InGameSystem->CurInGame);
    for (const ShopPackageData* row : GetListByGameType()) {
        if (row->type != Offers::Timed || !IsOpenInEvent(*row, *CurMode().EventData))
            continue;
        const bool runsOnce = row->open_type == Offers::ByMissionOnce || row->open_type == Offers::ByRouletteOnce;
        // A once-only offer is skipped as soon as it has a record, even if its time has run out.
        // With an `open_value` of 3, both mission types start at level 3, but at level 4 only
        // `ByMission` restarts.
        if (runsOnce && Offers::Find(Offers::Current(), row->idx))
            continue;
        // `Start` must come first in the condition, since it has to run off stage too. The popup
        // appears only for a new offer, not for a restarted one.
        if (Offers::Start(Offers::Current(), *row) && isOnStage)
            PopupPackage::Open<PopupPackage>(this, row->idx);
    }
    if (const auto left = Screens().GetUI<HUDLeft>(); left && isOnStage)
        left->UpdatePackage();
}

void ShopSystem::AssignPackageByTower() {
    const auto packages = Kestovan::Tables::GetTable<Kestovan::ShopPackage>();
    // These offers go to the main record set, whichever mode is in play.
    for (const ShopPackageData* row : packages->Where(&ShopPackageData::open_type, Offers::ByTowerDefeat))
        Offers::Start(*MainData().ShopData, *row);
    if (const auto tower = TowerBattle())
        tower->SetAssignPackage();
}

void ShopSystem::SetEventPass(bool value) {
    EventPass = value;
    // Without this, the next `Init` would find the product id and give the pass back. Setting true
    // does not add the id; `CompletePurchase` does that.
    if (!value)
        std::erase(UserData().BuyInappIds, PassProduct);
    if (const auto quests = Screens().GetUI<HUDQuest>();
        quests && GameRoot::Instance().CurGameType() == GameType::Event)
        quests->SetEventPassBtn();
}

void ShopSystem::AddADCount() {
    if (VIP)
        return;
    // Adverts count only while the timer is stopped. With `vip_icon_ad_count` at 5, the fifth one
    // resets the count and starts the timer, and the next `Tick` shows the seconds left.
    if (OnVipCooltime.Get() < 1)
        ++cur_vip_ad_count;
    if (cur_vip_ad_count >= vip_icon_ad_count) {
        cur_vip_ad_count = 0;
        vipStartTime = TimeSystem::GetCurTime();
    }
}

void ShopSystem::ResetADCardtime() {
    // Only the start time changes here; the seconds left follow at the next `Tick`.
    Offers::Current().AdCreateTime = TimeSystem::GetCurTime();
}

void ShopSystem::InappPurchase(const std::string& product_id, int itemIdx, InAppPurchaseLocation location,
                               const Callback<>& OnSuccess, const Callback<>& OnFailed) {
    GameRoot::Instance().Loading->Show(false);
    curLocation = location;
    // The id and both callbacks are captured by value, as the references may be gone when the
    // store answers. `itemIdx` serves only the tracking below.
    Services().store.Purchase(product_id, {this, [=, this](PurchaseResult result) {
                                               GameRoot::Instance().Loading->Hide(true);
                                               if (result == PurchaseResult::Succeeded)
                                                   CompletePurchase(product_id, OnSuccess);
                                               else
                                                   OnFailed();
                                           }});
    Track("m_purchase_begin",
          {{"stage", TrackedStage()}, {"idx", itemIdx}, {"place", std::string(NameOf(curLocation))}});
}

void ShopSystem::CompletePurchase(const std::string& product_id, const Callback<>& OnSuccess) {
    // The purchase is counted and listed before `OnSuccess` runs, so code called from there
    // already sees it, as it does the `VIP` flag.
    UserData().AddRecordCount(Config::RecordCountKeys::BuyInAppCountTotal, 1);
    if (!HasBought(product_id))
        UserData().BuyInappIds.push_back(product_id);
    if (product_id == VipProduct) {
        VIP = true;
        // Stops the icon's timer for good, since `Tick` leaves it alone once `VIP` is set.
        OnVipCooltime.Set(-1);
        GameRoot::Instance().AchievementSystem->AddProgress(EAchievementType::VIP, 1);
    }
    // Whatever goes wrong on a screen, what was paid for is saved.
    Log::Guarded("a purchase", OnSuccess);
    UpdateOwnershipBadges();
    // Comes after the grant so that the save contains the goods, and before `SecurePurchase`,
    // which may upload the data.
    UserData().Save(true);
    SecurePurchase();
}

std::optional<std::string> ShopSystem::PriceText(const std::string& product_id) {
    return Services().store.PriceText(product_id);
}
