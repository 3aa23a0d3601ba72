/*
 * Sets up an empty game and lets it take over another one. `Adopt` shares the other game's records
 * instead of cloning them, assigns the plain members first, and then sets the reactive ones in
 * place so that their subscribers stay attached.
 */
#include "game/userdata/records/PlayerProgress.h"
#include "engine/reactive/ReactiveMap.h"
#include "game/userdata/records/MonumentData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"

namespace {

// Empties and refills the map instead of assigning it, which keeps the map object that subscribers
// watch. `source` must be another map, since clearing would empty it too. Shared values are copied
// as pointers, so both maps then hold the same counters.
template <class Key, class Value>
void Refill(ReactiveMap<Key, Value>& map, const ReactiveMap<Key, Value>& source) {
    map.Clear();
    for (const auto& [key, value] : source)
        map.Set(key, value);
}

} // namespace

PlayerProgress::PlayerProgress()
    : mainData(std::make_shared<UserDataMain>()),
      eventData(std::make_shared<UserDataEvent>()),
      towerData(std::make_shared<TowerData>()),
      MonumentAdState(::MonumentAdState::None) {}

PlayerProgress::~PlayerProgress() = default;

void PlayerProgress::Adopt(const PlayerProgress& other) {
    Bgm = other.Bgm;
    Effect = other.Effect;
    SlowGraphic = other.SlowGraphic;
    Language = other.Language;
    BuyInappIds = other.BuyInappIds;
    Tutorial = other.Tutorial;
    CompleteHistory = other.CompleteHistory;
    // Both games point to the same record sets from here on; whoever still holds an earlier set
    // keeps that old one.
    mainData = other.mainData;
    eventData = other.eventData;
    towerData = other.towerData;
    OneLink = other.OneLink;
    OneLinkcount = other.OneLinkcount;
    WatchCount = other.WatchCount;
    WatchInterval = other.WatchInterval;
    RewardCount = other.RewardCount;
    RewardTotalCount = other.RewardTotalCount;
    monumentAdResetTime = other.monumentAdResetTime;
    monumentAdCount = other.monumentAdCount;
    monumentAdQueue = other.monumentAdQueue;
    islandSupplyTime = other.islandSupplyTime;

    // Last, so that a subscriber finds the plain values in place.
    Refill(RecordCount, other.RecordCount);
    Refill(EventMonumentCount, other.EventMonumentCount);
    Cash.Set(other.Cash.Get());
    // Set before the state, so that a subscriber to the state finds the new target.
    monumentAdTarget.Set(other.monumentAdTarget.Get());
    MonumentAdState.Set(other.MonumentAdState.Get());
}
