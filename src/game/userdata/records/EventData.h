#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/Record.h"
#include "game/userdata/records/RouletteData.h"

/// The player's progress through an event's missions and pass.
struct EventData : IClientData {
    /// Starts event `idx`, or none for 0, from nothing. The roulette stays.
    void SetEventIdx(int idx);
    /// Claims the next mission level when its target has been reached, and asks for a save either way.
    void ClearEventQuest();
    /// Each counts one more pass level as claimed. The caller saves.
    void ReceiveEventReward();
    void ReceivePremiumEventReward();

    /// The `EventDate` row whose stage the record set holds; 0 for none.
    int EventIdx = 0;
    /// Progress towards the next mission level.
    Reactive<BigInt> QuestValue;
    Reactive<int> QuestLevel;
    Reactive<int> ReceiveLevelProperty;
    Reactive<int> PremiumReceiveLevelProperty;
    /// Nothing until an event stage has been set up.
    Shared<::RouletteData> RouletteData;
};
