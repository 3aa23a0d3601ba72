#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/Record.h"

#include <set>
#include <vector>

/// Progress in the tower, one for both record sets.
struct TowerData : IClientData {
    /// A cleared stage with the conditions met in any of its clears.
    struct TowerStageData {
        TowerStageData(int stageIdx, const std::vector<int>& met) : idx(stageIdx), conditions(met.begin(), met.end()) {}

        int idx;
        std::set<int> conditions;
    };

    /// The next ticket is counted from here; while unset, the next check fills the tickets.
    DateTime lastTicketTime;
    Reactive<int> ticketCount;
    /// The day on which `adCount` ticket adverts were watched.
    DateTime lastAdTime;
    int adCount = 0;
    Reactive<BigInt> towerCoin;
    int curShopGroup = 0;
    /// The last team in seat order, -1 for an empty seat.
    std::vector<int> lastLumpetList;
    std::vector<TowerStageData> clearStage;
    /// Floors whose reward was collected.
    std::vector<int> floorReward;
    /// Purchases in the current shop group, by the row's order.
    OrderedMap<int, int> buyData;
    /// Stages at which a defeat has offered a package already.
    std::vector<int> packageAssignStage;
};
