/*
 * Keeps the lobby's counters in step with the player's records, counts down to the next ticket and
 * lists the offers opened by a tower defeat. The ticket cap and the normal text colour are read
 * once at creation, while the subscriptions are made anew at each enabling. The countdown is not
 * subscribed to anything: Update works it out again each frame. Init and UpdatePackage both take
 * icons down first and then fill the row through ShowPackages.
 */
#include "game/tower/battle/HudTowerTop.h"

#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/TimeSystem.h"
#include "game/core/Utility.h"
#include "game/shop/Offers.h"
#include "game/shop/ShopUtility.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/economy/PopupTowerShop.h"
#include "game/tower/economy/PopupTowerTicket.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/Counters.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PackageData.h"
#include "game/userdata/records/PlayerProgress.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"

#include <algorithm>

REGISTER_COMPONENT(HudTowerTop)

using namespace Kestovan;

void HudTowerTop::OnCreate() {
    maxTicketCount = DefineValue("lumpet_tower_ticket_count");
    maxTicketText->SetText("/" + std::to_string(maxTicketCount));
    // Taken before a count is shown, since ShowTicketCount may turn the text red and needs this
    // colour to go back to.
    ticketColor = ticketText->color;

    ticketBtn->OnClick.Subscribe(this, [this] { OnClickTicket(); });
    cashBtn->OnClick.Subscribe(this, [this] { OnClickCash(); });
    shopBtn->OnClick.Subscribe(this, [this] { OnClickShopBtn(); });
}

void HudTowerTop::OnEnable() {
    MiniGameTower::curHudTop = this;
    // A load replaces the records, so the counters follow the ones of this showing.
    records.Renew();
    const UserDataSystem& user = UserData();
    user.towerData->ticketCount.Subscribe(records, [this](int count) { ShowTicketCount(count); });
    Counters::Show(records, user.Cash, cashText);
    // Tower coins count in whole coins, without the letters that shorten money.
    user.towerData->towerCoin.Subscribe(records,
                                        [this](const BigInt& coins) { towerCoinText->SetText(coins.ToString()); });
}

void HudTowerTop::OnStart() {
    Init();
}

void HudTowerTop::ShowTicketCount(int count) const {
    ticketText->SetText(std::to_string(count));
    // Only a count above the cap is red: with a cap of 5, 5 keeps the normal colour and 6 does
    // not.
    ticketText->color = count > maxTicketCount ? Config::GetTextColor("Default_Red") : ticketColor;
}

void HudTowerTop::Update() {
    const TowerData& tower = *UserData().towerData;
    // At the cap no ticket is being waited for, so the countdown is hidden and the rest of the
    // work skipped.
    const bool full = tower.ticketCount.Get() >= maxTicketCount;
    ticketTimeObj->SetActive(!full);
    if (full)
        return;

    const int period = DefineValue("lumpet_tower_ticket_time");
    // With no start time on record the whole period is shown.
    const int seconds = tower.lastTicketTime.IsSet() ? TimeSystem::SecondsLeft(tower.lastTicketTime, period) : period;
    ticketTimeText->SetText(Utility::GetTimeStringFormattingShort(seconds));
}

Vec2 HudTowerTop::GetCashPos() const {
    return cashBtn->GetNode().Position();
}

Vec2 HudTowerTop::GetTicketPos() const {
    return ticketText->GetNode().Position();
}

Vec2 HudTowerTop::GetTowerCoinPos() const {
    return towerCoinText->GetNode().Position();
}

Vec2 HudTowerTop::GetBackPos() const {
    return backBtnTrans->Position();
}

void HudTowerTop::Init() {
    cachedComponets.HideAll();
    ShowPackages();
}

void HudTowerTop::UpdatePackage() {
    // Only children that carry an offer are hidden; other nodes under the root stay up.
    for (const Ref<Node>& icon : iconRoot->Children())
        if (icon->GetComponent<HudPackageComponent>())
            icon->SetActive(false);
    ShowPackages();
}

void HudTowerTop::ShowPackages() {
    // The package is borrowed: the pointer is used within this call only, while the record's list
    // holds its share.
    struct Offer {
        const PackageData* package;
        int order;
    };
    std::vector<Offer> offers;
    for (const Shared<PackageData>& package : CurMode().ShopData->packageDatas) {
        const auto row = Tables::GetTable<ShopPackage>()->GetData(package->PackageIdx);
        // A package whose row is not in the table is passed over.
        if (row && row->open_type == Offers::ByTowerDefeat)
            offers.push_back({package.get(), row->order});
    }
    // Sorting comes before the cut, so the lowest orders win the places: 3, 1, 5, 1, 2 shows 1, 1,
    // 2, 3. Equal orders keep the sequence of the records.
    std::ranges::stable_sort(offers, {}, &Offer::order);
    if (offers.size() > MaxPackages)
        offers.resize(MaxPackages);
    for (const Offer& offer : offers) {
        const Ref<HudPackageComponent> icon = cachedComponets.Take(packagePrefab, iconRoot);
        icon->GetNode().SetScale(1);
        icon->Set(*offer.package);
    }
}

void HudTowerTop::OnClickTicket() {
    Screens().OpenUI<PopupTowerTicket>(this, [](const Ref<PopupTowerTicket>& popup) { popup->Init(); });
}

void HudTowerTop::OnClickCash() {
    ProjectUtility::GotoShop(Config::CurrencyID::Cash);
}

void HudTowerTop::OnClickShopBtn() {
    Screens().OpenUI<PopupTowerShop>(this, [](const Ref<PopupTowerShop>& popup) { popup->Init(); });
}
