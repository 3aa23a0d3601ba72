#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "game/quests/screens/StoryDialog.h"
#include "game/ui/UIBase.h"

/// One bubble of a chat.
class LumpetTalk : public Component {
public:
    void Init(const Kestovan::ConversationData& data, int lumpetId) const;

private:
    Ref<Image> profile;
    Ref<Text> text;
    TEMPLATE_FIELDS(profile, text)
};

/// A chat with one Lumpet, whose lines arrive by themselves; a tap brings the next one forward.
class PopupLumpetTalk : public StoryDialog {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupLumpetTalk"};

    /// `onEnd` runs once after the last line, and is to close the popup.
    void Init(int lumpetId, int conversation_idx, Callback<> onEnd);

private:
    void OnCreate() override;
    Routine PlayLines();
    void OnClickNext();
    void ShowNextLine();

    int id = 0;
    Callback<> endAction;
    Lifetime talk;

    Ref<Button> nextBtn;
    Ref<Node> content;
    Prototype<LumpetTalk> talkLeftObj;
    Prototype<LumpetTalk> talkRightObj;
    TEMPLATE_FIELDS(nextBtn, content, talkLeftObj, talkRightObj)
};
