#pragma once

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Routine.h"

/// The one clock of every timed rule: a base read from the network at start, so that changing the device's clock
/// changes nothing, plus the real time since the game started. All its times are local.
class TimeSystem {
public:
    /// How long start-up waits for the network before it trusts the device.
    static constexpr float PatienceSeconds = 2;

    /// Sets the base from the date header of the "time_url" setting, or else from the device.
    static Routine GetGoogleTime(Callback<> onLoad = {});
    static DateTime GetCurTime();
    /// What is left on the clock of `seconds` that began at `start`: below 0 once they have passed, and held at the
    /// limits of an `int` when either lies absurdly far off.
    static int SecondsLeft(DateTime start, int seconds);
    /// Delivers `countTime` at once, and one less each second while that is positive; then it completes.
    static void CreateCountDownObservable(Owner owner, float countTime, Callback<float> onNext,
                                          Callback<> onCompleted = {});

private:
    DateTime standardTime;
};
