// The tower: a player who may climb it, and what its lobby shows.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "game/core/GameRoot.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/tables/Tables.h"
#include "game/tower/economy/TowerUtility.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/UserDataMode.h"

namespace Drive {

namespace {

/// Opens the tower's sector and records the tower's first visit, so that a tap on the tower opens its lobby.
void OpenTower(Session& session) {
    GameRoot& root = GameRoot::Instance();
    MainData().IslandOpenedSector.insert(DefineValue("lumpet_tower_open_sector"));
    root.TutorialSystem->TutoClear(TutorialSystem::Tutorial_Tower_1);
    if (root.OutGameSystem->island)
        root.OutGameSystem->Island()->UpdateSector();
    UserData().Save(true);
    session.Step();
}

} // namespace

DRIVE_COMMAND("open-tower", "opens the tower's sector and records its first visit as done", OpenTower);
DRIVE_VALUE("tower-open", "the tower's sector is open and the player has Lumpets enough",
            [] { return ProjectUtility::CheckTowerEnable(); });

} // namespace Drive
