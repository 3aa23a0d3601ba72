#include "game/tower/economy/TowerUtility.h"

#include "engine/base/Math.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/UserDataMode.h"

bool ProjectUtility::CheckTowerEnable() {
    constexpr int LumpetsNeeded = 4;
    const UserDataMain& records = MainData();
    return records.IslandOpenedSector.contains(DefineValue("lumpet_tower_open_sector")) &&
           Count(records.LumpetData) >= LumpetsNeeded;
}
