#pragma once

// An event monument is won as cards from an event's pass, not with a city. The first card makes it buildable, building
// it takes that card, and each level after takes the cards that its row asks for. Its figures come from one
// `MonumentEvent` row per level; production, the bubble and collecting are the island's own.

#include "engine/base/Ref.h"
#include "game/island/MonumentModel.h"
#include "game/tables/IslandTables.h"

class EventMonumentModel : public MonumentModel {
public:
    /// The current level's row; an unbuilt monument shows level 1's.
    void SetUpgradeData() override;
    /// Below the top level, and enough cards for the level being left.
    bool CheckUpgrade() const override;
    /// The next level's figures; the current ones at the top level.
    LevelValue GetNextLevelValue() const override;
    /// Pays what has piled up, by the kind of the current level's reward.
    void GetReward() override;

    /// The cards held, 0 with none.
    int GetCardCount() const;

    /// Nothing for a level that the table lacks.
    Maybe<const Kestovan::MonumentEventData> eventMonuemntData;
};
