// `UserDataSystem::SetReward` and its rules for each type of reward.

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "engine/reactive/ReactiveList.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/tables/IslandTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/ShopExtentions.h"
#include "game/tables/ShopTables.h"
#include "game/tower/economy/TowerGacha.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"

namespace {

using Config::CurrencyID;
using Config::RewardType;

/// The count at which a card or item record is removed: the unit itself has been taken.
constexpr int NoneLeft = -1;
// The one ticket index that is granted; any other leaves the tickets unchanged.
constexpr int TowerTicketIdx = 1;
// Monument rewards whose table row has another type are ignored.
constexpr int EventMonumentType = 3;
// Both ends belong to the range: 50000 and 59999 are card packs, 60000 is not.
constexpr int FirstCardPackIdx = 50000;
constexpr int LastCardPackIdx = 59999;

// Adds as BigInt and narrows afterwards, because an int sum could overflow. A balance of
// 2,147,483,000 plus 1,000 stops at 2,147,483,647.
int SaturatedSum(int balance, const BigInt& amount) {
    return (amount + balance).ToInt();
}

void AddSaturated(Reactive<int>& balance, const BigInt& amount) {
    balance.Set(SaturatedSum(balance.Get(), amount));
}

// Picks the owner of each balance: money, material, rice and exit money belong to the given set,
// gems and tower coins to the player as a whole, and roulette coins and mileage to the event. The
// event data is dereferenced for every currency, so the event set must exist even when main money
// is granted. Only material and gems request a save here; the others rely on the caller or the
// periodic save.
void GrantCurrency(UserDataSystem& user, IUserDataMode& set, int currency, const BigInt& amount) {
    EventData& event = *user.eventData->EventData;
    switch (currency) {
    case CurrencyID::Money:
    case CurrencyID::EventMoney:
        set.Money.Add(amount);
        // Only earnings count towards the event's quest. A cost arrives as a negative amount and
        // must not undo progress already made.
        if (amount > 0 && GameRoot::Instance().CurGameType() == GameType::Event)
            event.QuestValue.Add(amount);
        break;
    case CurrencyID::Material:
    case CurrencyID::EventMaterial:
        AddSaturated(set.Material, amount);
        user.Save(false);
        break;
    case CurrencyID::Cash:
        AddSaturated(user.Cash, amount);
        user.Save(false);
        break;
    // Goes to the main set even when the call names the event set or an event is in play.
    case CurrencyID::KorvatCoin: user.mainData->KorvatCoin.Add(amount); break;
    case CurrencyID::KorvatRice:
    case CurrencyID::EventKorvatRice: set.Rice.Add(amount); break;
    case CurrencyID::TowerCoin: user.towerData->towerCoin.Add(amount); break;
    case CurrencyID::GachaCoin:
        // Without roulette data there is nowhere to keep the coins, and the grant is dropped.
        if (event.RouletteData)
            event.RouletteData->RouletteCoin.Add(amount);
        break;
    case CurrencyID::EventMileage:
        if (event.RouletteData)
            AddSaturated(event.RouletteData->Mileage, amount);
        break;
    case CurrencyID::StoreMoney: set.StoreMoney.Add(amount); break;
    default: break;
    }
}

/// The first card is the manager or Lumpet itself, at level 1.
template <class Record>
void AddFirstCards(ReactiveList<Shared<Record>>& owned, int idx, int count) {
    // Three cards for a new manager give a record with 2 spare cards, and one card gives a record
    // with 0. A cost for something not owned has nothing to take from and adds no record.
    if (count > 0)
        owned.Add(std::make_shared<Record>(idx, count - 1, 1));
}

// An owned manager gains or loses cards; an unknown one gets a record if the count is positive.
// The stored count leaves out the manager itself, so a cost that takes the last spare card leaves
// 0 and the manager stays, while one card more gives -1 and removes the record. The test is for
// exactly -1, which is why the caller must have checked the cost.
void GrantManager(IUserDataMode& set, int idx, int count) {
    if (const auto manager = set.FindManager(idx)) {
        manager->EarnManagerCard(count);
        if (manager->ManagerCount == NoneLeft)
            set.ManagerData.Remove(manager);
    } else {
        AddFirstCards(set.ManagerData, idx, count);
    }
    // Managers numbered above LastMainManager do not count towards the achievement.
    if (idx <= Kestovan::LastMainManager)
        GameRoot::Instance().AchievementSystem->AddProgress(EAchievementType::GetManager, count);
    Badges().UpdateNotification(NotificationCategory::GachaManagerSlot);
    Badges().UpdateNotification(NotificationCategory::FacilityManagerSlot);
    Badges().UpdateNotification(NotificationCategory::ManagerLevelUp);
}

// Follows the same count rule as GrantManager, but touches no achievement and no badge.
void GrantLumpet(IUserDataMode& set, int idx, int count) {
    if (const auto lumpet = set.FindLumpet(idx)) {
        lumpet->EarnLumpetCard(count);
        if (lumpet->LumpetCount == NoneLeft)
            set.LumpetData.Remove(lumpet);
    } else {
        AddFirstCards(set.LumpetData, idx, count);
    }
}

void GrantItem(IUserDataMode& set, int idx, int count) {
    const auto packs = Kestovan::ShopCardpackExtention::GetListByGameType();
    // A pack is matched by the item it costs. The iterator points into packs, so the list must
    // stay alive until the badge call at the end.
    const auto pack = std::ranges::find(packs, idx, &Kestovan::ShopCardpackData::price_idx);
    if (const auto item = set.FindItem(idx)) {
        AddSaturated(item->CountProperty, count);
        if (item->Count == NoneLeft)
            set.ItemData.Remove(item);
    } else if (count >= 0) {
        // Unlike a first card, an item is stored with its full count: 5 granted are held as 5. A
        // grant of 0 still creates a record, while a cost for an item that is not held does
        // nothing.
        set.ItemData.Add(std::make_shared<ItemData>(idx, count));
    }
    // Asks for both the index range and a matching pack, since an item in the range may have no
    // pack in the current list, and dereferencing the end iterator would be invalid.
    if (idx >= FirstCardPackIdx && idx <= LastCardPackIdx && pack != packs.end())
        Badges().ChangeHudBottomCardpackNoti(NotificationCategory::HudBottomShopCardkPack, (*pack)->random_card_idx,
                                             idx);
}

// Counts event monuments for the player as a whole, not per record set, and makes a newly granted
// one buildable.
void GrantEventMonument(UserDataSystem& user, int idx, int count) {
    const auto row = Kestovan::Tables::GetTable<Kestovan::MonumentList>()->GetData(idx);
    if (!row || row->monument_type != EventMonumentType)
        return;

    UserDataMain& main = *user.mainData;
    // Either already built or waiting to be built. It has to be worked out before the insert
    // below, which would make every monument look known.
    const bool isKnown = main.MonumentDic.Contains(idx) || main.BuildableMonument.contains(idx);
    if (!isKnown && count < 0)
        return;
    if (!isKnown)
        main.BuildableMonument.insert(idx);
    const auto held = user.EventMonumentCount.Find(idx);
    // A first grant counts as at least one, so 0 becomes 1 and 3 stays 3; a second grant of 2 then
    // gives 5.
    user.EventMonumentCount.Set(idx, isKnown && held ? SaturatedSum(*held, count) : std::max(count, 1));
    // The monument may have no object at the moment; the count is kept all the same.
    if (const auto monument = GameRoot::Instance().OutGameSystem->FindMonumentObject(idx))
        monument->Refresh(false);
    user.Save(false);
}

} // namespace

void UserDataSystem::SetReward(int rewardType, int rewardIdx, const BigInt& rewardCnt, bool directMain,
                               bool directEvent) {
    // The caller may pass a balance that this very call changes.
    const BigInt amount = rewardCnt;
    // Holds a share of the set, so it stays alive for the whole call even if CurMode is pointed
    // elsewhere meanwhile. It must not be null, so a game has to be loaded. If both flags are
    // given, directMain wins.
    Shared<IUserDataMode> set = CurMode;
    if (directMain)
        set = mainData;
    else if (directEvent)
        set = eventData;

    // Managers, Lumpets, items and tickets request their save here, while currencies and monuments
    // decide for themselves in their own functions. A new type of reward has to do one or the
    // other, or it reaches the disk only with the next save.
    switch (rewardType) {
    case RewardType::Currency: GrantCurrency(*this, *set, rewardIdx, amount); break;
    case RewardType::Manager:
        GrantManager(*set, rewardIdx, amount.ToInt());
        Save(false);
        break;
    case RewardType::Lumpet:
        GrantLumpet(*set, rewardIdx, amount.ToInt());
        Save(false);
        break;
    case RewardType::Item:
        GrantItem(*set, rewardIdx, amount.ToInt());
        Save(false);
        break;
    case RewardType::Monument: GrantEventMonument(*this, rewardIdx, amount.ToInt()); break;
    case RewardType::MiniGameTicket:
        if (rewardIdx == TowerTicketIdx)
            AddSaturated(towerData->ticketCount, amount);
        Save(false);
        break;
    case RewardType::MiniGameGacha:
        // One capsule is one draw, whatever the amount. The draw grants what it drew through this again; the capsule
        // itself is never held.
        ProjectUtility::TowerGacha(rewardIdx);
        break;
    default: // Cards, stage dolls and unknown types grant nothing.
        break;
    }
}
