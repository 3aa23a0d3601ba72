#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "engine/reactive/ReactiveList.h"
#include "engine/reactive/ReactiveMap.h"

#include <array>
#include <set>
#include <string>
#include <vector>

struct EventData;
class ExchangeData;
struct HireCardDatas;
struct InGameLumpetData;
class ItemData;
class LumpetData;
struct LumpetShopData;
class ManagerData;
struct MonumentData;
class QuestData;
class ReviseHireCardData;
class ShopData;
struct StageData;

/// A record set: everything that belongs to one way of playing. The main game and an event each have a whole one.
class IUserDataMode {
public:
    /// The owned record with that index, or nothing.
    Shared<::ManagerData> FindManager(int managerIdx) const;
    Shared<::LumpetData> FindLumpet(int lumpetIdx) const;
    Shared<::ItemData> FindItem(int itemId) const;

    Reactive<BigInt> Money;
    /// Money that waits at the exit for the crane.
    Reactive<BigInt> StoreMoney;
    Reactive<int> Material;
    ReactiveList<Shared<::ManagerData>> ManagerData;
    ReactiveList<Shared<::LumpetData>> LumpetData;
    ReactiveList<Shared<::ItemData>> ItemData;
    /// Stays empty: purchases belong to the player, in `UserDataSystem::BuyInappIds`.
    ReactiveList<std::string> BuyInappIds;
    std::vector<Shared<::QuestData>> QuestData;
    Shared<::ExchangeData> ExchangeData;
    /// The quest shown in each of the three slots, -1 for an empty one.
    std::array<int, 3> QuestActiveOrders{-1, -1, -1};
    Shared<::StageData> StageData;
    Shared<::ShopData> ShopData;
    Shared<::HireCardDatas> HireCardDatas;
    Shared<ReviseHireCardData> ReviseHierCardDatas;
    /// When the stage was last left; offline earnings count from here.
    DateTime LastLoginTime;
    DateTime BoostEndTime;
    int FeverGage = 0;
    /// Stored for the event set only.
    Shared<::EventData> EventData;
    std::vector<InGameLumpetData> InGameLumpetDatas;
    Reactive<BigInt> Rice;

    // The rest is stored for the main set only.
    int CityIdx = 1;
    ReactiveList<int> ClearCityIdx;
    /// The city is cleared and the next one not chosen yet.
    Reactive<bool> StageClearFlag;
    Reactive<BigInt> LumpetPower;
    ReactiveMap<int, Shared<MonumentData>> MonumentDic;
    Reactive<BigInt> KorvatCoin;
    Shared<::LumpetShopData> LumpetShopData;
    std::set<int> IslandOpenedSector;
    std::set<int> BuildableMonument;
    ReactiveMap<int, BigInt> AchievementProgress;
    /// Keys of the cleared steps: idx × 10000 + order.
    std::set<int> ClearAchievement;
    ReactiveMap<int, BigInt> DailyProgress;
    std::set<int> ClearDaily;
    DateTime dailyResetTime;
    /// Every Lumpet that was ever hired.
    std::set<int> HaveOnceLumpet;
    /// Packages that the shop has shown already.
    std::set<int> NotifiedPackage;

protected:
    IUserDataMode();
    ~IUserDataMode();
};

/// The record set of the main stages, the island and the tower.
class UserDataMain : public IUserDataMode {
public:
    BigInt SpareMoney;
};

/// The record set of an event stage.
class UserDataEvent : public UserDataMain {};
