#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "game/tables/ManagerTables.h"

class Image;
class ManagerData;

/// What the screens that show a manager's card share.
namespace ManagerCards {

Maybe<const Kestovan::ManagerBasicData> Row(int managerIdx);
/// What it takes to go on from that level.
Maybe<const Kestovan::ManagerUpgradeData> UpgradeRow(int managerIdx, int level);
/// The record in the set in play; nothing for a manager that is not owned.
Shared<ManagerData> Owned(int managerIdx);
/// The managers that the game type in play lists, in table order.
std::vector<const Kestovan::ManagerBasicData*> Listed();

/// The facility's manager of that grade in the game being played; of several, the last in the table.
Maybe<const Kestovan::ManagerBasicData> OfFacility(int facilityIdx, int grade);
/// The spare cards that its next level takes; 0 when the table has no such level.
int CardsNeeded(const ManagerData& record);
/// How full a card's gauge is. One that needs nothing is full.
float Progress(int count, int need);

/// Shows the facility's icon, and its type's if there is an image for that. An unknown facility changes neither.
void ShowFacility(int facilityIdx, const Ref<Image>& icon, const Ref<Image>& typeIcon);
Sprite BuffIcon(int buffIdx);
/// Its speed on any facility, now or at its next level: "125%".
std::string SpeedText(int managerIdx, bool nextLv);

/// Buys one card for gems and announces it, or says why not. `onAnnounced` runs as the announcement closes.
void BuyNow(int managerIdx, int price, const Callback<>& onAnnounced);

} // namespace ManagerCards
