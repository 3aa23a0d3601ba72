/*
 * A balloon that leaves the order of its lines to a LineQueue and moves itself while TrackingPos
 * is set.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/island/screens/LineQueue.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// A speech balloon that follows a figure. It stays after its last line.
class OutGameSayBalloon : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/OutGame/SayBalloon"};
    static constexpr Kestovan::FloatingDepthAttribute FloatingDepth{10000};

    using InGameFloatingUI::Init;
    virtual void Init(const Ref<Node>& parent, int conversationIdx, Callback<> _endAction);
    // The answer is not used: when the lines run out the text stays, and what follows is up to the
    // end action.
    void ActionQueue() { lines.ShowNext(*text); }
    void OnClickBtn() { ActionQueue(); }
    void UpdatePos() override;

private:
    void OnCreate() override;
    void Update() override;

    LineQueue lines;

    Ref<Button> btn;
    Ref<Text> text;
    // Height above the followed node, in the units of its position.
    float offsetY = 0.5f;
    TEMPLATE_FIELDS(btn, text, offsetY)
};
