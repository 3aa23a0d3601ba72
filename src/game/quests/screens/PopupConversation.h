/*
 * Shows a story scene with a portrait and a text on each side, over a background that can change
 * with each line. The lines wait in the queue of `StoryDialog`.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/quests/screens/StoryDialog.h"
#include "game/ui/UIBase.h"

/// A scene between two characters, which the player taps through.
class PopupConversation : public StoryDialog {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupConversation"};

    // Called by the opener once the popup exists, as it writes straight to the widgets.
    void Set(int conversation_idx);

private:
    void OnCreate() override;
    void ShowNextLine();

    // Closes the popup at any point, just as `enterBtn` does after the last line.
    Ref<Button> skipBtn;
    Ref<Button> nextBtn;
    Ref<Button> enterBtn;
    Ref<Image> BGImg;
    Ref<Image> LeftImg;
    Ref<Image> RightImg;
    Ref<Text> leftContext;
    Ref<Text> rightContext;
    Ref<Node> leftObj;
    Ref<Node> rightObj;
    /// Plays "Left" or "Right" for each line.
    Ref<Animator> speakerAni;
    TEMPLATE_FIELDS(skipBtn, nextBtn, enterBtn, BGImg, LeftImg, RightImg, leftContext, rightContext, leftObj, rightObj,
                    speakerAni)
};
