#pragma once

/// The tower's share of the helpers.
namespace ProjectUtility {

/// Its sector of the island is open, and the player has Lumpets enough for a team.
bool CheckTowerEnable();

/// Counts a clear towards the next interstitial advert; saves nothing itself.
void AddTowerInterstitial();
/// Every `lumpet_tower_clear_ads` clears bring an interstitial advert. The clears are used up even when no advert can
/// be shown, so that a player without adverts is not shown several in a row once they come back.
void CheckShowTowerInterstitial();

} // namespace ProjectUtility
