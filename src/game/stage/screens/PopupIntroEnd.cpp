/*
 * Plays a conversation from the table one line per tap. Init loads the rows, dresses the popup as
 * a greeting or a farewell and shows the first line by calling OnClickNext itself. Enter and skip
 * both run the action that Init stored, so Init must come before any tap.
 */
#include "game/stage/screens/PopupIntroEnd.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/core/ConfigAsset.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PopupIntroEnd)

void PopupIntroEnd::OnCreate() {
    UIBase::OnCreate();
    nextBtn->OnClick.Subscribe(this, [this] { OnClickNext(); });
    enterBtn->OnClick.Subscribe(this, [this] { OnClickEnter(); });
    skipBtn->OnClick.Subscribe(this, [this] { OnClickSkip(); });
}

void PopupIntroEnd::Init(int conversationIdx, std::string_view nationFlagName, std::string_view npcName, bool intro,
                         const Callback<>& action) {
    const auto rows =
        Kestovan::Tables::GetTable<Kestovan::Conversation>()->Where(&Kestovan::ConversationData::idx, conversationIdx);
    dataQueue.assign(rows.begin(), rows.end());
    isIntro = intro;
    enterAction = action;

    flagImg->SetSprite(Config::GetDynamicImg(nationFlagName));
    npcImg->SetSprite(Config::GetCharacterImg(npcName));
    introObj->SetActive(isIntro);
    endObj->SetActive(!isIntro);
    enterText->SetText(Tr(isIntro ? "str_stage_clear_next_btn" : "str_stage_end_next_btn"));
    // Must come last, as it reads the queue and isIntro, both set above.
    OnClickNext();
}

void PopupIntroEnd::OnClickNext() {
    for (const Ref<Node>& bubble : {introLeftObj, endLeftObj, endRightObj})
        bubble->SetActive(false);

    // A conversation without rows shows no bubble and leads straight to the enter button.
    if (!dataQueue.empty()) {
        // The reference outlives the pop, since the queue holds only pointers to the rows.
        const Kestovan::ConversationData& line = *dataQueue.front();
        dataQueue.pop_front();
        const auto say = [&line](const Ref<Node>& bubble, const Ref<Text>& text) {
            text->SetText(Tr(line.str_key));
            bubble->SetActive(true);
        };
        if (line.left != 1)
            say(endRightObj, endRightText);
        else if (isIntro)
            say(introLeftObj, introLeftText);
        else
            say(endLeftObj, endLeftText);
    }
    // With two rows, Init shows the first and keeps the next button; one tap shows the second and
    // swaps in the enter button.
    nextBtn->SetActive(!dataQueue.empty());
    enterBtn->SetActive(dataQueue.empty());
}
