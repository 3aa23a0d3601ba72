#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/reactive/Reactive.h"

/// Gives the tower's tickets back over time and turns its shop over, whichever mode is running.
class TimerSystem : public Mortal {
    /// The stock up to which tickets come back by themselves.
    int maxTowerTicket = 0;
    /// Seconds for one ticket.
    int getTicketTime = 0;

public:
    /// The start of the current period of the shop, kept beside its end.
    DateTime towerShopStart;
    /// Unset until a period has been found.
    DateTime towerShopEnd;
    /// The shop has new goods and has not been opened since.
    Reactive<bool> towerShopRefresh{false};

    void Init();
    void UpdateOneSeconds();

    /// Adds the tickets that have come due, and on a new day allows the ticket adverts again.
    void CheckTowerTicket() const;
    /// Moves to the first period that has not ended. A new group of goods starts with nothing bought.
    void UpdateTowerShopDate();
    void TowerReddotOff() { towerShopRefresh.Set(false); }
};
