/*
 * Drives two conversation popups, each from its own `LineQueue`. `Init` loads the lines and shows
 * the first, taps bring the next through `ActionQueue`, and the popup hides once `ShowNext`
 * returns false.
 */
#include "game/island/screens/ConversationPopups.h"

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PopupOutGameSayBalloon)
REGISTER_COMPONENT(PopupSingleDialog)

void PopupOutGameSayBalloon::OnCreate() {
    UIBase::OnCreate();
    btn->OnClick.Subscribe(this, [this] { OnClickBtn(); });
}

void PopupOutGameSayBalloon::Init(int conversationIdx, int /*monumentIdx*/, Callback<> _endAction) {
    // The end action moves into the queue, and the popup does not call it itself.
    lines.Load(conversationIdx, std::move(_endAction));
    ActionQueue();
}

void PopupOutGameSayBalloon::ActionQueue() {
    if (!lines.ShowNext(*conversation))
        Hide();
}

void PopupSingleDialog::OnCreate() {
    UIBase::OnCreate();
    nextBtn->OnClick.Subscribe(this, [this] { OnClickNext(); });
    skipBtn->OnClick.Subscribe(this, [this] { OnClickSkip(); });
}

void PopupSingleDialog::Init(int conversationIdx, Callback<> _endAction) {
    lines.Load(conversationIdx, std::move(_endAction));
    ActionQueue();
}

void PopupSingleDialog::Init(int conversationIdx, int monumentIdx, Callback<> _endAction) {
    // The monument changes before the first line is shown; without an island the conversation
    // still runs.
    if (const auto island = GameRoot::Instance().OutGameSystem->island)
        island->MonumentOn(monumentIdx);
    Init(conversationIdx, std::move(_endAction));
}

void PopupSingleDialog::ActionQueue() {
    if (!lines.ShowNext(*dialog))
        Hide();
}

void PopupSingleDialog::OnClickSkip() {
    lines.Skip();
    // `Skip` only changes the queue, so this step is what shows a remaining line or hides the
    // popup.
    ActionQueue();
}
