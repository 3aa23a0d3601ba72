#pragma once

#include "engine/base/Lifetime.h"
#include "engine/reactive/Reactive.h"

namespace Kestovan {

/// What the rest of the game knows of the timed events. Nothing opens one yet, so it always says that none is open.
class EventSystem : public Mortal {
public:
    /// 10000 plus the opened event's stage number; -1 when no event is opened.
    int CurOpendStage = -1;
    /// 0 when no event is opened.
    Reactive<int> CurOpenedEventIdx{0};
    /// Seconds to the opened event's start, or to its end once it has started; -1 when no event is opened.
    Reactive<int> OnEventCoolTime{-1};
    /// The `EventDate` row of the event that has started; 0 when none has.
    int CurStartedEventIdx = 0;
    /// The `EventReward` set of the started event.
    int CurRewardIdx = 0;
    /// No event has started.
    bool IsWaitEvent = true;
};

} // namespace Kestovan
