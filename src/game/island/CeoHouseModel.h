#pragma once

#include "engine/base/Ref.h"
#include "game/island/MonumentModel.h"
#include "game/tables/IslandTables.h"

/// The player's own house: a monument that grows rice, with one table row for each of its levels.
class CeoHouseModel : public MonumentModel {
public:
    void SetUpgradeData() override;
    /// Its one quick reward is the price of the tutorial's Lumpet.
    void SetTutorial() override;
    using MonumentModel::UpgradeLevel;
    void UpgradeLevel() override;
    void GetReward() override;

    /// The row after the current one; nothing at the top level.
    Maybe<const Kestovan::CeoHouseData> NextRow() const;
    bool CanAffordNextLevel() const;
    /// Built, below the top level, and affordable.
    bool IsUpgradable() const { return ceoHouseData && NextRow() && CanAffordNextLevel(); }

    /// Nothing until the house is built.
    Maybe<const Kestovan::CeoHouseData> ceoHouseData;
};
