/*
 * Plays a conversation one line per tap. `Set` queues the lines and shows the first, and
 * `ShowNextLine` takes one at a time from the queue held by `StoryDialog` and fills the speaker's
 * side.
 */
#include "game/quests/screens/PopupConversation.h"

#include "engine/draw/Image.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/core/ConfigAsset.h"
#include "game/quests/screens/StoryDialog.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"

REGISTER_COMPONENT(PopupConversation)

namespace {

void ShowPortrait(Image& portrait, std::string_view key) {
    portrait.SetSprite(Config::GetCharacterImg(key));
    // Visibility follows the sprite that was found, so a key without a picture hides the portrait.
    portrait.SetActive(static_cast<bool>(portrait.GetSprite()));
}

} // namespace

void PopupConversation::OnCreate() {
    StoryDialog::OnCreate();
    skipBtn->OnClick.Subscribe(this, [this] { Hide(); });
    enterBtn->OnClick.Subscribe(this, [this] { Hide(); });
    nextBtn->OnClick.Subscribe(this, [this] { ShowNextLine(); });
}

void PopupConversation::Set(int conversation_idx) {
    QueueConversation(conversation_idx);
    nextBtn->SetActive(true);
    enterBtn->SetActive(false);
    ShowNextLine();
}

void PopupConversation::ShowNextLine() {
    if (dataQueue.empty())
        return;
    const Kestovan::ConversationData& line = TakeLine();
    const bool isLeft = line.left == 1;
    (isLeft ? leftContext : rightContext)->SetText(Tr(line.str_key));
    leftObj->SetActive(isLeft);
    // 1 means left and 0 means right. With any other value neither side's object shows.
    rightObj->SetActive(line.left == 0);

    BGImg->SetSprite(Config::GetPopupBGImg(line.resource_bg));
    ShowPortrait(*LeftImg, line.left_character_icon);
    ShowPortrait(*RightImg, line.right_character_icon);
    speakerAni->Play(isLeft ? "Left" : "Right");

    // Checked after the line is taken: of three lines, the first two leave `nextBtn` on, and the
    // third swaps it for `enterBtn`.
    nextBtn->SetActive(!dataQueue.empty());
    enterBtn->SetActive(dataQueue.empty());
}
