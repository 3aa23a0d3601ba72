#pragma once

// Capsules: a capsule is a reward of type 9 whose index names a group of `TowerGacha` entries. Opening one draws one
// entry by weight, grants what it holds and shows it; an entry of manager cards draws a manager from its
// `RandomCard` group first.

#include "game/tables/TowerTables.h"

#include <vector>

namespace ProjectUtility {

/// What a manager draw gives when its group is empty or no manager fits what it drew.
constexpr int NoTowerManager = -1;

/// The group's entries in table order.
std::vector<const Kestovan::TowerGachaData*> TowerGachaRows(int groupId);
/// The entry that a draw of `roll` takes, from 0 to one less than the total weight: each entry takes as many rolls
/// as its weight, in table order, so one of weight 0 is never taken. Nothing when the roll lies past them all.
const Kestovan::TowerGachaData* TowerGachaPick(const std::vector<const Kestovan::TowerGachaData*>& rows, int roll);
/// One weighted draw of the group; nothing for a group without entries or weight.
const Kestovan::TowerGachaData* TowerGachaDraw(int groupId);

/// Opens one capsule of the group: grants what it drew and shows it. A group with nothing to draw does nothing.
void TowerGacha(int groupId);
/// A manager of the mode in play for a card entry, or `NoTowerManager`.
int TowerManagerGacha(const Kestovan::TowerGachaData& gacha);

} // namespace ProjectUtility
