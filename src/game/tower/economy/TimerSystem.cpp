#include "game/tower/economy/TimerSystem.h"

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/TimeSystem.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/economy/PopupTowerShop.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"

void TimerSystem::Init() {
    maxTowerTicket = DefineValue("lumpet_tower_ticket_count");
    getTicketTime = DefineValue("lumpet_tower_ticket_time");
    UpdateTowerShopDate();
}

void TimerSystem::UpdateOneSeconds() {
    CheckTowerTicket();
    if (TimeSystem::GetCurTime() > towerShopEnd)
        UpdateTowerShopDate();
}

void TimerSystem::CheckTowerTicket() const {
    TowerData& tower = *UserData().towerData;
    const DateTime now = TimeSystem::GetCurTime();
    if (now.Date() != tower.lastAdTime.Date()) {
        tower.adCount = 0;
        tower.lastAdTime = now;
        UserData().Save(false);
    }

    if (tower.ticketCount.Get() >= maxTowerTicket)
        return;
    if (!tower.lastTicketTime.IsSet()) {
        tower.ticketCount.Set(maxTowerTicket);
        return;
    }
    const double elapsed = (now - tower.lastTicketTime).TotalSeconds();
    if (elapsed <= getTicketTime)
        return;
    const double periods = std::trunc(elapsed / getTicketTime);
    tower.ticketCount.Set(std::min(std::max(Saturate(tower.ticketCount.Get() + periods), 0), maxTowerTicket));
    // Only whole periods are used up, so the one that is under way still counts.
    tower.lastTicketTime = tower.lastTicketTime.AddSeconds(periods * getTicketTime);
}

void TimerSystem::UpdateTowerShopDate() {
    const DateTime now = TimeSystem::GetCurTime();
    for (const auto& period : Kestovan::Tables::GetTable<Kestovan::TowerShopDate>()->DataList()) {
        // A period listed ahead of its start is taken at once: only its end is compared.
        const DateTime end = DateTime::Parse(period.end_time).value_or(DateTime());
        if (end <= now)
            continue;

        towerShopStart = DateTime::Parse(period.start_time).value_or(DateTime());
        towerShopEnd = end;
        if (TowerData& tower = *UserData().towerData; tower.curShopGroup != period.group_id) {
            tower.buyData.Clear();
            tower.curShopGroup = period.group_id;
            UserData().Save(false);
            towerShopRefresh.Set(true);
        }
        // An open shop shows the new period at once. A hidden one is filled again as it next opens: filling it now
        // would put out the red dot that tells of the new goods before anyone has seen them.
        if (const Ref<PopupTowerShop> shop = Screens().GetUI<PopupTowerShop>(); shop && shop->IsShown())
            shop->Init();
        return;
    }
}
