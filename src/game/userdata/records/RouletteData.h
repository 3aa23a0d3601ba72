#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/Record.h"

/// The roulette of an event stage.
class RouletteData final : public IReadOnlyData {
public:
    RouletteData(Shared<FacilityData> data, int runCnt, BigInt rouletteCoin, int mileage);

    void Create() override;
    /// The copy shares the facility.
    Shared<IReadOnlyData> Clone() const override;

    /// Both request a deferred save.
    void IncreaseRunCount();
    void ResetRunCount();

    Shared<FacilityData> facilityData;
    /// Spins since the facility's last upgrade.
    int RunCount;
    Reactive<int> RunCountProperty;
    Reactive<BigInt> RouletteCoin;
    Reactive<int> Mileage;
};
