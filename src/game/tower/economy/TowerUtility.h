#pragma once

/// The tower's share of the helpers.
namespace ProjectUtility {

/// Its sector of the island is open, and the player has Lumpets enough for a team.
bool CheckTowerEnable();

} // namespace ProjectUtility
