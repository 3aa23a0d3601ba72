/*
 * Keeps the buy count of offered packages in step with its mirror, in two kinds that differ in
 * saving: a change of count requests a save for `EventPackageData` but not for `PackageData`.
 * Clones carry the start time as ticks and leave out the remaining time.
 */
#include "game/userdata/records/PackageData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

PackageRecord::PackageRecord(int idx, int packagereward, int64_t startTicks, int buycount)
    : PackageIdx(idx), PackagedRewardGroup(packagereward), StartTime(startTicks), BuyCount(buycount) {}

PackageData::PackageData(int idx, int packagereward, int64_t startTicks, int buycount)
    : PackageRecord(idx, packagereward, startTicks, buycount) {
    PackageData::Create();
}

void PackageData::Create() {
    bindings.Renew();
    Bind(BuyCntProperty, BuyCount);
}

Shared<IReadOnlyData> PackageData::Clone() const {
    return std::make_shared<PackageData>(PackageIdx, PackagedRewardGroup, StartTime.Ticks(), BuyCount);
}

void PackageData::BuyPackage() {
    // The bound field follows the mirror, so `BuyCount` goes up as well. Subscribers to the count
    // are told while `StartTime` still holds the running sale.
    BuyCntProperty.Add(1);
    // A start so long ago keeps the sale over after a relaunch too.
    StartTime = DateTime(1970, 1, 1);
    // No binding links this to `StartTime`, so the end of the sale is set here as well.
    RemainTimeProperty.Set(-1);
}

EventPackageData::EventPackageData(int idx, int packagereward, int64_t startTicks, int buycount)
    : PackageRecord(idx, packagereward, startTicks, buycount) {
    Create();
}

void EventPackageData::Create() {
    bindings.Renew();
    Bind(BuyCntProperty, BuyCount, RequestSave);
}

Shared<IReadOnlyData> EventPackageData::Clone() const {
    return std::make_shared<EventPackageData>(PackageIdx, PackagedRewardGroup, StartTime.Ticks(), BuyCount);
}
