#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

/// Shows the event monument whose cards the pass has just given, and how many.
class PopupEventMonumentGet : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupOutgameEventMonumentGet"};

    /// Leaves the notice as it is for an idx below 1.
    void Init(int _idx, int cnt);

private:
    int idx = 0;

    Ref<Image> monumentImg;
    Ref<Text> nameText;
    Ref<Text> descText;
    Ref<Text> countText;
    TEMPLATE_FIELDS(monumentImg, nameText, descText, countText)
};
