/*
 * Plays a conversation as a growing column of chat bubbles. A routine adds a line every two
 * seconds and a tap adds the next one at once, both from the same queue, so no line shows twice.
 * Whichever side finishes first runs the end action.
 */
#include "game/quests/screens/PopupLumpetTalk.h"

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/ConfigAsset.h"
#include "game/core/SoundPlayer.h"
#include "game/quests/screens/StoryDialog.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"

REGISTER_COMPONENT(LumpetTalk)
REGISTER_COMPONENT(PopupLumpetTalk)

namespace {

constexpr float SecondsPerLine = 2;

} // namespace

void LumpetTalk::Init(const Kestovan::ConversationData& data, int lumpetId) const {
    const auto lumpet = Kestovan::Tables::GetTable<Kestovan::LumpetBasic>()->GetData(lumpetId);
    // The character's picture is set only on lines with `left` above 0, the same test that picks
    // the left bubble in `ShowNextLine`.
    if (data.left > 0 && lumpet)
        profile->SetSprite(Config::GetLumpetIconImg(lumpet->icon));
    text->SetText(Tr(data.str_key));
}

void PopupLumpetTalk::OnCreate() {
    StoryDialog::OnCreate();
    nextBtn->OnClick.Subscribe(this, [this] { OnClickNext(); });
}

void PopupLumpetTalk::Init(int lumpetId, int conversation_idx, Callback<> onEnd) {
    content->DestroyChildren();
    id = lumpetId;
    endAction = std::move(onEnd);
    QueueConversation(conversation_idx);
    // Ends a talk still running before the new routine starts, or two would draw from one queue.
    talk.Renew();
    StartRoutine(talk, PlayLines());
}

Routine PopupLumpetTalk::PlayLines() {
    while (!dataQueue.empty()) {
        ShowNextLine();
        // Also waits after the last line: untouched, three lines appear at 0, 2 and 4 seconds, and
        // the end action runs at 6.
        co_await Wait::Seconds(SecondsPerLine);
    }
    endAction.RunOnce();
}

void PopupLumpetTalk::OnClickNext() {
    if (dataQueue.empty())
        return;
    ShowNextLine();
    if (dataQueue.empty())
        endAction.RunOnce();
}

void PopupLumpetTalk::ShowNextLine() {
    const Kestovan::ConversationData& line = TakeLine();
    (line.left > 0 ? talkLeftObj : talkRightObj).Make(content)->Init(line, id);
    // Done after the bubble is added, so that the position takes it into account.
    content->GetComponentInParents<ScrollView>()->SetVerticalPosition(0);
    PlaySound("pop");
}
