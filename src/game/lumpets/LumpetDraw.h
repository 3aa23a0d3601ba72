#pragma once

#include "engine/base/Ref.h"
#include "game/tables/LumpetTables.h"

#include <array>

// The shop draws a grade by the weights of its level, and then one of that grade's Lumpets that the player does not
// own. Weights are per mille, and lists by grade run from the common one upwards.

namespace LumpetDraw {

constexpr int GradeCount = 3;
/// In place of a Lumpet: there was none to draw, or it has been hired.
constexpr int NoOffer = -1;

using Counts = std::array<int, GradeCount>;
using Weights = std::array<float, GradeCount>;

/// The row of that shop level.
Maybe<const Kestovan::ShopLumpetGachaData> Level(int level);
/// The shop has a next level, and the player can pay both of its costs.
bool CanUpgradeShop();
/// How many Lumpets of each grade the main roster lacks.
Counts CountUnowned();
/// The grade that a roll from 0 to the sum of the weights lands on; 0 for a roll of the whole sum, which draws nobody.
int GradeAt(const Weights& weights, float roll);
/// A Lumpet that is neither owned nor on offer.
int Draw();

} // namespace LumpetDraw

namespace ProjectUtility {

/// The level's weights, with those of the grades that have no Lumpet left shared among the others.
LumpetDraw::Weights GetLumpetShopCalcRatio(const Kestovan::ShopLumpetGachaData& data,
                                           const LumpetDraw::Counts& gradeCount);

} // namespace ProjectUtility
