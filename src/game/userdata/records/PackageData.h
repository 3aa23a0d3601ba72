#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/Record.h"

/// What every offered shop package keeps.
class PackageRecord : public IReadOnlyData {
public:
    int PackageIdx;
    int PackagedRewardGroup;
    /// When the sale started.
    DateTime StartTime;
    int BuyCount;
    /// Seconds of sale left, -1 once it has ended. Kept by the shop and not stored.
    Reactive<int> RemainTimeProperty;
    Reactive<int> BuyCntProperty;

protected:
    PackageRecord(int idx, int packagereward, int64_t startTicks, int buycount);
};

/// A shop package that has been offered to the player, in either record set.
class PackageData : public PackageRecord {
public:
    PackageData(int idx, int packagereward, int64_t startTicks, int buycount);

    void Create() override;
    Shared<IReadOnlyData> Clone() const override;

    /// Counts a purchase and ends the sale. The caller saves.
    void BuyPackage();
};

/// A package that requests a save whenever its buy count changes.
class EventPackageData final : public PackageRecord {
public:
    EventPackageData(int idx, int packagereward, int64_t startTicks, int buycount);

    void Create() override;
    Shared<IReadOnlyData> Clone() const override;
};
