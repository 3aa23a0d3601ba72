#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "engine/reactive/ReactiveMap.h"
#include "game/core/Config.h"
#include "game/userdata/records/UserDataMode.h"

#include <deque>

class HistoryData;
struct TowerData;
enum class MonumentAdState;

/// Everything that the save file holds: the two record sets, and what exists once for the whole game.
class PlayerProgress {
public:
    PlayerProgress();
    ~PlayerProgress();

    /// Takes over `other`'s records and values; nothing of the earlier game is left. The reactive members here keep
    /// their subscribers and tell them.
    void Adopt(const PlayerProgress& other);

    bool Bgm = true;
    bool Effect = true;
    bool SlowGraphic = false;
    Config::Language Language = Config::Language::ko;

    /// Gems.
    Reactive<int> Cash;
    /// Product ids bought in the shop.
    std::vector<std::string> BuyInappIds;
    /// Keys of the tutorials that were started or done.
    std::vector<std::string> Tutorial;
    ReactiveMap<std::string, Shared<Reactive<int>>> RecordCount;
    /// In order of completion.
    std::vector<Shared<HistoryData>> CompleteHistory;

    Shared<UserDataMain> mainData;
    Shared<UserDataEvent> eventData;
    Shared<TowerData> towerData;

    /// Promotion banners whose reward was taken, and how many banners were last counted.
    std::vector<std::string> OneLink;
    int OneLinkcount = 0;

    /// Rewards taken without watching the advert.
    int WatchCount = 0;
    /// Counts towards the offer of an extra reward.
    int WatchInterval = 0;
    /// The fill of the double-reward gauge, and how often it has been filled.
    int RewardCount = 0;
    int RewardTotalCount = 0;

    /// Cards held of each event monument.
    ReactiveMap<int, int> EventMonumentCount;
    DateTime monumentAdResetTime;
    /// Advert upgrades of each monument since that reset.
    OrderedMap<int, int> monumentAdCount;
    /// Monuments still to be offered, front first.
    std::deque<int> monumentAdQueue;
    Reactive<int> monumentAdTarget;
    Reactive<::MonumentAdState> MonumentAdState;
    /// The supply ship's last delivery.
    DateTime islandSupplyTime;
};
