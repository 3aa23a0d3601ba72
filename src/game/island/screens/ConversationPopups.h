#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/island/screens/LineQueue.h"
#include "game/ui/UIBase.h"

/// A remark in a balloon over the whole screen, one line for each tap.
class PopupOutGameSayBalloon : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupOutGameSayBalloon"};

    void Init(int conversationIdx, int monumentIdx, Callback<> _endAction);
    void ActionQueue();
    void OnClickBtn() { ActionQueue(); }

private:
    void OnCreate() override;

    LineQueue lines;

    Ref<Button> btn;
    Ref<Text> conversation;
    TEMPLATE_FIELDS(btn, conversation)
};

/// A conversation in a dialog, which can be skipped.
class PopupSingleDialog : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupSingleDialog"};

    void Init(int conversationIdx, Callback<> _endAction);
    /// Also shows that monument as built.
    void Init(int conversationIdx, int monumentIdx, Callback<> _endAction);
    void ActionQueue();
    void OnClickNext() { ActionQueue(); }
    void OnClickSkip();

private:
    void OnCreate() override;

    LineQueue lines;

    Ref<Button> nextBtn;
    Ref<Button> skipBtn;
    Ref<Text> dialog;
    TEMPLATE_FIELDS(nextBtn, skipBtn, dialog)
};
