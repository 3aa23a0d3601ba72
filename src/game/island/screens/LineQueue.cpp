/*
 * Feeds a conversation to a label one line at a time: Load queues the table's rows, and each
 * ShowNext takes one off the front.
 */
#include "game/island/screens/LineQueue.h"

#include "engine/base/Callback.h"
#include "engine/draw/Text.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"

void LineQueue::Load(int conversationIdx, Callback<> _endAction) {
    const auto rows =
        Kestovan::Tables::GetTable<Kestovan::Conversation>()->Where(&Kestovan::ConversationData::idx, conversationIdx);
    dataQueue.assign(rows.begin(), rows.end());
    endAction = std::move(_endAction);
}

bool LineQueue::ShowNext(Text& label) {
    if (dataQueue.empty()) {
        // With two lines loaded, the third call gets here.
        endAction();
        return false;
    }
    label.SetText(Tr(dataQueue.front()->str_key));
    dataQueue.pop_front();
    return true;
}
