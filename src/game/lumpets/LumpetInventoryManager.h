#pragma once

#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/lumpets/LumpetInventorySlot.h"

#include <vector>

// The player may own one Lumpet for each open slot of the inventory. Which slots are open is never saved: the list
// is rebuilt from the player's progress, and a closed slot then watches whatever would open it.

/// The inventory slots of the current game type, and the bonus of the Lumpets in them.
class LumpetInventoryManager {
public:
    /// Rebuilds the list.
    void Init();
    /// The same between two calculations of the bonus: some slots open by the bonus, which in turn depends on how
    /// many are open. This is the form for a launch and for the island.
    void InitWithBonus();
    int GetUsableSlotCount() const;

    /// In table order.
    std::vector<Shared<LumpetInventorySlot>> inventorySlots;
    /// A slot has opened by the bonus, and the inventory has yet to say so.
    bool onNotify = false;

    /// `LumpetBasicExtention` works these out, and is the way to read them.
    Reactive<float> ValueAdditive;
    float Penalty = 0;
};
