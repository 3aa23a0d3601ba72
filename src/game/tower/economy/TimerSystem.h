#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/reactive/Reactive.h"

/// Gives the tower's tickets back over time and turns its shop over, whichever mode is running.
class TimerSystem : public Mortal {
public:
    void Init();
    void UpdateOneSeconds();

    /// Adds the tickets that have come due, and on a new day allows the ticket adverts again.
    void CheckTowerTicket() const;
    /// Moves to the first period that has not ended. A new group of goods starts with nothing bought.
    void UpdateTowerShopDate();
    void TowerReddotOff() { towerShopRefresh.Set(false); }

    /// Unset until a period has been found.
    DateTime towerShopEnd;
    /// The shop has new goods and has not been opened since.
    Reactive<bool> towerShopRefresh{false};

private:
    int maxTowerTicket = 0;
    /// Seconds for one ticket.
    int getTicketTime = 0;
};
