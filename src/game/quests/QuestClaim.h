#pragma once

// A quest counts as received in the very step that grants its reward, so that a save never holds one without the other.

/// Opens the reward of a finished quest of the current stage; the next quest arrives when that closes. Does nothing for
/// one that is unfinished or already received.
void ClaimQuest(int order);

/// Records the claim and empties the quest's slot. The caller grants the reward.
void MarkQuestReceived(int order);
