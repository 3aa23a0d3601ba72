/*
 * A display-only popup: `Init` writes to the widgets and keeps no state of its own, which is why
 * it can be const.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

/// Presents the monument that a cleared city has given.
class PopupMonumentGet : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupOutgameMonumentGet"};

    void Init(int idx) const;

private:
    Ref<Image> monumentImg;
    Ref<Image> flagImg;
    Ref<Text> nameText;
    Ref<Text> descText;
    TEMPLATE_FIELDS(monumentImg, flagImg, nameText, descText)
};
