#pragma once

#include "game/ui/UIBase.h"

#include <deque>

namespace Kestovan {
struct ConversationData;
}

/// Base of the two popups that play a conversation line by line, under the banner advert once the player has come far
/// enough.
class StoryDialog : public Kestovan::UIBase {
public:
    void OnShowBefore() override;
    void OnHideAfter() override;

protected:
    void OnDestroy() override;

    void QueueConversation(int conversation_idx);
    const Kestovan::ConversationData& TakeLine();

    /// The lines still to be shown.
    std::deque<const Kestovan::ConversationData*> dataQueue;

private:
    void HideBanner();

    bool showsBanner = false;
};
