#pragma once

#include "engine/base/Callback.h"

#include <deque>

class Text;

namespace Kestovan {
struct ConversationData;
}

/// The lines of a conversation that are still to be said.
class LineQueue {
public:
    void Load(int conversationIdx, Callback<> _endAction);
    /// Writes the next line into `label`. With none left it runs the end action and answers false.
    bool ShowNext(Text& label);
    /// Drops what is left.
    void Skip() { dataQueue.clear(); }

private:
    std::deque<const Kestovan::ConversationData*> dataQueue;
    Callback<> endAction;
};
