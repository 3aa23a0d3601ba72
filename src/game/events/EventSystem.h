#pragma once

// The schedule of the timed events. `EventDate` lists windows of calendar time; the first row, in table order, whose
// end lies ahead of the game clock is the opened event, and it has started once the clock is past its start. When the
// opened event ends, the player's event record is settled into the main game: the pass levels reached but not claimed
// are paid, the event's material is converted into main material, and the event stage is cleared.

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/reactive/Reactive.h"
#include "game/core/Config.h"

#include <vector>

namespace Kestovan {

class EventSystem : public Mortal {
public:
    /// The `EventDate` row of the opened event; 0 when none is opened.
    Reactive<int> CurOpenedEventIdx{0};
    /// The opened event once its start has passed; 0 before that and when none is opened.
    Reactive<int> CurStartedEventIdx{0};
    DateTime cur_opened_event_start_date;
    DateTime cur_opened_event_end_date;
    /// Whole seconds to the opened event's start, or to its end once it has started; -1 when none is opened.
    Reactive<int> OnEventCoolTime{0};
    /// 10000 plus the opened event's stage number; -1 when none is opened.
    int CurOpendStage = -1;
    /// Rewards of the current event that have been credited and are still to be shown. Never saved.
    std::vector<Config::RewardItemData> RewardDatas;
    /// The `EventReward` group of the opened event; -1 until an event has been opened once.
    int CurRewardIdx = -1;

    /// At load, once the player's progress has been read, and again after a cloud save has been restored.
    void Init();
    /// Finds the opened event again.
    void UpdateOpenedEvent();
    /// Each second, after the root's other one-second ticks: the countdown, the start, and the end.
    void UpdateOneSeconds();
    /// Settles a saved event record that belongs to an event other than the opened one.
    void CheckEndEvent();
    /// No event has started.
    bool IsWaitEvent() const { return CurStartedEventIdx.Get() == 0; }

private:
    /// Pays what is left of the event record with the pass rewards of group `rewardGroup`, converts its material,
    /// clears the event stage and shows the player what came of it.
    void Settle(int rewardGroup);
};

} // namespace Kestovan
