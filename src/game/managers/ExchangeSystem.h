#pragma once

// The exchange takes spare cards, each worth its manager's points, for material or for one card of a manager from one
// of three facilities. Those are drawn again on a timer or for a price, and each record set has its own. The screens
// are in exchange/. Times are seconds.

#include "engine/base/Lifetime.h"
#include "engine/reactive/Reactive.h"
#include "engine/reactive/Signal.h"

#include <vector>

/// Draws the facilities whose managers the card exchange offers.
class ExchangeSystem : public Mortal {
public:
    void Init();
    /// The timer starts with a record set's first draw.
    void UpdateOneSeconds();
    void Refresh();
    /// One facility by weight, or -1 when there is none left to draw.
    static int SelectFacility(const std::vector<int>& ignoreIdxs);

    /// Below 1 the timer is off.
    int manager_card_exchange_time = 0;
    /// The price of drawing early.
    int manager_card_exchange_time_cost_type = 0;
    int manager_card_exchange_time_cost_idx = 0;
    int manager_card_exchange_time_cost_value = 0;

    /// Until the next timed draw.
    Reactive<int> RefreshTime;
    Signal<> OnRefresh;
};
