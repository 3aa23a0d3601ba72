#pragma once

#include "engine/base/Ref.h"

class MiniGameTower;

/// The battle being fought: the tower's mode while the game is in the tower, else empty.
Ref<MiniGameTower> TowerBattle();
