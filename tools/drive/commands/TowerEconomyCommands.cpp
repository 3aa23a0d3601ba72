// Lines about the tower's tickets.

#include "drive/Command.h"
#include "engine/base/Ref.h"
#include "game/core/TimeSystem.h"
#include "game/tower/economy/PopupTowerTicket.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"

namespace Drive {

DRIVE_COMMAND("ticket-popup", "opens the tower's tickets, as the lobby's ticket button does", [] {
    Screens().OpenUI<PopupTowerTicket>(&Screens(), [](const Ref<PopupTowerTicket>& popup) { popup->Init(); });
});
DRIVE_COMMAND("set-tickets COUNT [ADVERTS]",
              "sets the tower tickets held, as if the last was spent now, and the ticket adverts watched today",
              [](int count, std::optional<int> adverts) {
                  TowerData& tower = *UserData().towerData;
                  tower.ticketCount.Set(count);
                  tower.lastTicketTime = TimeSystem::GetCurTime();
                  if (adverts)
                      tower.adCount = *adverts;
              });

DRIVE_VALUE("ticket-adverts", "the ticket adverts watched today", [] { return UserData().towerData->adCount; });

} // namespace Drive
