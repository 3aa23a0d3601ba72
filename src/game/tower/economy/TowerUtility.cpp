/*
 * Decides whether the tower is open, and paces its interstitial adverts with a counter in the
 * player's records: clears add to it, and an advert takes its price off again.
 */
#include "game/tower/economy/TowerUtility.h"

#include "engine/base/Math.h"
#include "game/core/Config.h"
#include "game/services/KsMaxProp.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/UserDataMode.h"

using Config::RecordCountKeys;

bool ProjectUtility::CheckTowerEnable() {
    constexpr int LumpetsNeeded = 4;
    const UserDataMain& records = MainData();
    return records.IslandOpenedSector.contains(DefineValue("lumpet_tower_open_sector")) &&
           Count(records.LumpetData) >= LumpetsNeeded;
}

void ProjectUtility::AddTowerInterstitial() {
    UserData().AddRecordCount(RecordCountKeys::TowerRewardCnt, 1);
}

void ProjectUtility::CheckShowTowerInterstitial() {
    const int clearsPerAdvert = DefineValue("lumpet_tower_clear_ads");
    const auto counter = UserData().RecordCount.ValueOr(GetRecordCountText(RecordCountKeys::TowerRewardCnt));
    if (!counter || counter->Get() < clearsPerAdvert)
        return;
    // Subtracting rather than zeroing keeps the surplus: with 3 clears to an advert and 5 counted,
    // 2 carry over to the next one.
    counter->Set(counter->Get() - clearsPerAdvert);
    UserData().Save(false);
    Adverts().ShowInterstitialAD(KsMaxProp::EInterstitialType::TowerTicketCnt);
}
