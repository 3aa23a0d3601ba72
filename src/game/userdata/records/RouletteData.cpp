/*
 * Counts roulette runs through a bound mirror, and requests a save whenever the count is raised or
 * reset. A clone shares the same `FacilityData`, while its run count, coins and mileage are its
 * own.
 */
#include "game/userdata/records/RouletteData.h"

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/Record.h"

RouletteData::RouletteData(Shared<FacilityData> data, int runCnt, BigInt rouletteCoin, int mileage)
    : facilityData(std::move(data)), RunCount(runCnt), RouletteCoin(std::move(rouletteCoin)), Mileage(mileage) {
    Create();
}

void RouletteData::Create() {
    bindings.Renew();
    Bind(RunCountProperty, RunCount);
}

Shared<IReadOnlyData> RouletteData::Clone() const {
    return std::make_shared<RouletteData>(facilityData, RunCount, RouletteCoin.Get(), Mileage.Get());
}

void RouletteData::IncreaseRunCount() {
    // At 2147483647 the 64-bit sum is 2147483648, which `Saturate` brings back into the range of
    // int.
    RunCountProperty.Set(Saturate(int64_t{RunCountProperty.Get()} + 1));
    RequestSave();
}

void RouletteData::ResetRunCount() {
    RunCountProperty.Set(0);
    RequestSave();
}
