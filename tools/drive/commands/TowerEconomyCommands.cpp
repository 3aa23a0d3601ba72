// Lines about the tower's tickets and its shop.

#include "drive/Command.h"
#include "engine/base/Ref.h"
#include "game/core/TimeSystem.h"
#include "game/tower/economy/PopupTowerShop.h"
#include "game/tower/economy/PopupTowerTicket.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"

namespace Drive {

// Opens the tower's ticket and shop popups and gives scripts the numbers behind them. The popup
// commands only open and initialise a screen, while set-tickets writes straight into the player's
// towerData. The values read that same record, so a change by set-tickets shows in ticket-adverts
// at once.
DRIVE_COMMAND("ticket-popup", "opens the tower's tickets, as the lobby's ticket button does", [] {
    Screens().OpenUI<PopupTowerTicket>(&Screens(), [](const Ref<PopupTowerTicket>& popup) { popup->Init(); });
});
DRIVE_COMMAND("set-tickets COUNT [ADVERTS]",
              "sets the tower tickets held, as if the last was spent now, and the ticket adverts watched today",
              [](int count, std::optional<int> adverts) {
                  TowerData& tower = *UserData().towerData;
                  tower.ticketCount.Set(count);
                  // The time is moved together with the count, so that the time since the last
                  // ticket is measured from now and not from an older moment.
                  tower.lastTicketTime = TimeSystem::GetCurTime();
                  // Without ADVERTS the count of watched adverts stays as it is; giving 0 resets
                  // it.
                  if (adverts)
                      tower.adCount = *adverts;
              });

DRIVE_COMMAND("shop-popup", "opens the tower's shop, as the lobby's shop button does", [] {
    Screens().OpenUI<PopupTowerShop>(&Screens(), [](const Ref<PopupTowerShop>& popup) { popup->Init(); });
});

DRIVE_VALUE("ticket-adverts", "the ticket adverts watched today", [] { return UserData().towerData->adCount; });

DRIVE_VALUE("tower-shop-group", "the group of goods on sale in the tower's shop",
            [] { return UserData().towerData->curShopGroup; });
// A product with no entry in the purchase data has not been bought, so it reads as 0.
DRIVE_VALUE("tower-shop-bought ORDER", "how often the product of that order has been bought in this period",
            [](int order) { return UserData().towerData->buyData.ValueOr(order, 0); });

} // namespace Drive
