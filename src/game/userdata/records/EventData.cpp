/*
 * Restarts the mission and pass counters whenever the event index is set, even to the same index,
 * and counts claimed levels.
 */
#include "game/userdata/records/EventData.h"

void EventData::SetEventIdx(int idx) {
    EventIdx = idx;
    QuestValue.Set(0);
    QuestLevel.Set(0);
    ReceiveLevelProperty.Set(0);
    PremiumReceiveLevelProperty.Set(0);
}

void EventData::ReceiveEventReward() {
    ReceiveLevelProperty.Add(1);
}

void EventData::ReceivePremiumEventReward() {
    PremiumReceiveLevelProperty.Add(1);
}
