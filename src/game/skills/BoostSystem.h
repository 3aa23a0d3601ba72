#pragma once

#include "engine/base/Lifetime.h"
#include "engine/reactive/Reactive.h"

/// Counts down the boost, which multiplies every facility's value. Each record set stores when its own ends.
class BoostSystem : public Mortal {
public:
    void Init();
    void UpdateOneSeconds();
    /// Starts the boost, or extends it by one step as far as the cap allows.
    void AddEndTime();
    /// Reads the step and the cap again.
    void CheckEventPremiumPass();

    Reactive<bool> IsBoost;
    /// Whole seconds; negative once it is over.
    Reactive<int> RemainBoostTime;
    /// The cap and the step, in seconds.
    int booster_max_limit_time = 0;
    int booster_click_increment_time = 0;
};
