/*
 * A popup that keeps the index of the monument it last drew, so that drawing and tapping refer to
 * the same one.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// Offers levels of the monument whose turn it is, for an advert.
class PopupMonumentAd : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupMonumentAd"};

    void Init() { Refresh(); }

private:
    void OnCreate() override;

    void Refresh();
    void OnClickUpgrade();

    // Set by `Refresh` and read by `OnClickUpgrade`, which does not look at the current target
    // again.
    int idx = 0;

    Ref<Image> monumentImg;
    Ref<Image> flagImg;
    Ref<Text> descText;
    Ref<Text> beforeText;
    Ref<Text> afterText;
    Ref<Button> upgradeBtn;
    TEMPLATE_FIELDS(monumentImg, flagImg, descText, beforeText, afterText, upgradeBtn)
};
