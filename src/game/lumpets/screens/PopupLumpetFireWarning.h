/*
 * Declares a popup that holds the index of one Lumpet between Set, which fills its texts, and the
 * button that dismisses it.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// Asks before a dismissal, with its fee and its refund.
class PopupLumpetFireWarning : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupLumpetFireWarning"};

    void Set(int idx);

private:
    void OnCreate() override;

    // Stays -1 until Set is called; the button's handler reads it at the press.
    int lumpetIdx = -1;

    Ref<Text> messageText;
    Ref<Image> refundImg;
    Ref<Text> refundValueText;
    Ref<Image> fireCostImg;
    Ref<Text> fireCostText;
    Ref<Button> fireBtn;
    TEMPLATE_FIELDS(messageText, refundImg, refundValueText, fireCostImg, fireCostText, fireBtn)
};
