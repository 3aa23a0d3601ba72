#pragma once

#include "game/core/Config.h"

namespace ProjectUtility {

/// How a unit of `lumpetType` fares against a boss of `bossType`: rock beats scissors, paper rock, scissors paper; a
/// boss of no type beats them all.
Config::RpsResult CheckTowerLumpetProperty(int bossType, int lumpetType);

} // namespace ProjectUtility
