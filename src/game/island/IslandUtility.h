#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <string>

namespace Kestovan {
struct CityListData;
}

/// The island's share of the helpers.
namespace ProjectUtility {

/// Builds the CEO house unless it stands; with `isTuto`, paused and on the tutorial's figures.
void InitCeoHouse(bool isTuto);
/// Leaves the island as the end of its tutorial does, from any point in it: the house stands in its placeholder's
/// stead, and it and the first monument produce at their own pace.
void SkipIslandTutorial();

/// What the monuments, and the house, produce in that many seconds.
BigInt GetMonumentCoinTimeReward(int sec);
BigInt GetCeoHouseRiceTimeReward(int sec);
/// The rice that the supply ship brings.
BigInt GetSupplyReward();

/// The looks of the house and of the supply ship at that level of the house.
Sprite GetCeoHouseSprite(int level);
Sprite GetCruiseSprite(int level);
/// Hours, minutes and seconds, leaving out those that are 0.
std::string GetProductionTimeText(int seconds);

/// The city whose reward that monument is, or nothing.
Maybe<const Kestovan::CityListData> GetCityOfMonument(int monumentIdx);
/// Plays the story of that monument's level, if there is one, and then calls `then`.
void CheckMonumentHistory(int monumentIdx, int level, const Callback<>& then = {});
/// Gives back any monument that a cleared city earned and the loaded records lack.
void CheckErrorMonument();

} // namespace ProjectUtility
