#pragma once

// A stage has up to three lines of quests, numbered from 1, 101 and 201; a quest is known by that number, its *order*.
// Each line has one slot, which holds the order of its active quest. Claiming a quest (QuestClaim.h) empties its slot,
// and the next of the line moves in once the reward has been seen. QuestProgress.cpp says what each kind counts.
// Everything here works on the record set in play.

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "game/quests/QuestKind.h"
#include "game/quests/StoryQueue.h"

class QuestData;

namespace Kestovan {
struct StageQuestData;
}

/// Keeps the stage's quest records in step with the table, their slots filled and their progress counted.
class QuestSystem : public Mortal {
public:
    static constexpr int NoQuest = -1;

    /// The record and the row of a quest of the current stage, or nothing.
    static Shared<QuestData> Record(int order);
    static Maybe<const Kestovan::StageQuestData> Row(int order);
    /// How many of the stage's quests have been claimed.
    static int ReceivedCount();

    void Init();
    /// Takes up the current stage's records, ending every earlier watch.
    void Create();
    /// Replaces the records by fresh ones for that stage. `Create` must follow.
    void ClearStage(int NextStageIdx);

    /// Fills every empty slot with the next quest of its line.
    void NextQuest();
    void QuestComplete(int /*questOrder*/) { NextQuest(); }
    /// For the kinds that no record tells of. `notiImmediately` has no effect.
    void AddActiveQuestValue(int quest_type, int value, bool notiImmediately = false);
    bool IsActiveQuest(int order) const;

    /// Shows an interstitial advert when the quest just claimed has made one due.
    void InterstitialAdCheck() const;
    /// Whether the next claim will make one due.
    bool IsInterstitialAd() const;

    /// The first stage with interstitial and banner adverts.
    int interstitial_appear_stage = 0;
    /// Claims between two interstitials; below 1 there are none.
    int interstitial_reward_count = 0;
    /// Tells the quest panel which slot has a new quest.
    Callback<int> OnNewQuest;
    /// The story scenes that have been unlocked and are still to be shown.
    StoryQueue Stories;

private:
    bool PacesAdverts() const;
    void WatchGatedContents();

    Lifetime disposables;
};
