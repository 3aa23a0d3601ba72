#pragma once

// The hire seats are the older way of hiring: a seat searches for a while among chosen candidates and finds one of
// them. The hire board has replaced them, so the game makes no seats, runs no search and opens none of hire/seats/.

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/reactive/Reactive.h"
#include "game/managers/Countdown.h"

class HireCardData;

/// Makes the hire seats and times their searches.
class HireSystem : public Mortal {
public:
    /// A seat's time once its search is over.
    static constexpr int Found = -1;

    void Init();
    /// Once a frame.
    void Update();
    /// Makes the three seats, the first one open.
    void HireDataInit() const;
    static void SetRemainingTime(Reactive<int>& remaining, DateTime createTime, int limit);

    /// Seconds that a search takes.
    int hire_time = 0;

private:
    SecondBeat beat;
};

/// That seat of the record set in play.
HireCardData& HireSeat(int seat);
