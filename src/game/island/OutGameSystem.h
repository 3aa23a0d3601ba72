#pragma once

#include "engine/base/Lifetime.h"
#include "game/lumpets/LumpetInventoryManager.h"

/// Runs the island.
class OutGameSystem : public Mortal {
public:
    LumpetInventoryManager lumpetInventoryManager;
};
