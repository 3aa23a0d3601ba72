/*
 * Holds what the conversation popups share: the queue of lines and the banner above them. A
 * derived popup fills the queue with `QueueConversation` and draws from it with `TakeLine`, while
 * the show, hide and destroy hooks switch the banner.
 */
#include "game/quests/screens/StoryDialog.h"

#include "engine/machine/services/Adverts.h"
#include "game/core/GameRoot.h"
#include "game/quests/QuestSystem.h"
#include "game/services/KsMaxProp.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

using Kestovan::ConversationData;

void StoryDialog::OnShowBefore() {
    UIBase::OnShowBefore();
    const GameRoot& root = GameRoot::Instance();
    // Remembered, so that hiding depends on whether this popup asked for the banner and not on the
    // stage at that later moment.
    showsBanner = MainData().StageData->StageIdx >= root.QuestSystem->interstitial_appear_stage;
    if (showsBanner)
        Adverts().ShowBannerAD(BannerPosition::TopCenter);
}

void StoryDialog::OnHideAfter() {
    HideBanner();
    UIBase::OnHideAfter();
}

void StoryDialog::OnDestroy() {
    HideBanner();
}

void StoryDialog::HideBanner() {
    // Reads and clears the flag in one step, so a hide followed by a destroy takes the banner down
    // once.
    if (!std::exchange(showsBanner, false))
        return;
    Adverts().HideBannerAD();
}

void StoryDialog::QueueConversation(int conversation_idx) {
    const auto lines =
        Kestovan::Tables::GetTable<Kestovan::Conversation>()->Where(&ConversationData::idx, conversation_idx);
    // Replaces any lines left from an earlier conversation; an unknown index leaves the queue
    // empty.
    dataQueue.assign(lines.begin(), lines.end());
}

const ConversationData& StoryDialog::TakeLine() {
    // The queue holds pointers, so the line outlives `pop_front`. On an empty queue `at` throws
    // `std::out_of_range`, so callers check `dataQueue` first.
    const ConversationData& line = *dataQueue.at(0);
    dataQueue.pop_front();
    return line;
}
