#pragma once

// The skills that put timed buffs on the facility where their Lumpet is. Their arguments are rows of the buff table.

#include "engine/scene/Routine.h"
#include "game/skills/active/ActiveSkill.h"

/// Adds or renews all of its buffs at the end of its cast.
class InfluencerSkill : public ActiveSkill {
    void DoAction() override;
    void Promote() const;
};

/// Adds its buff at once. Unless that only renewed it, its Lumpet gives up the slot and cries the sale until it is
/// over, once in its life, and is then paid as for work.
class SaleSkill : public ActiveSkill {
    void DoAction() override;
    Routine HoldSale() const;

    /// It has had its one cast.
    bool init = false;
};
