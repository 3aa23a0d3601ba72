#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

/// Welcomes a Lumpet after its story, with what it adds to the bonus.
class PopupLumpetShopSuccess : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupLumpetShopSuccess"};

    void Init(int id) const;

private:
    Ref<Image> portrait;
    Ref<Text> titleText;
    Ref<Text> addtiveText;
    Ref<Text> plusAddtiveText;
    TEMPLATE_FIELDS(portrait, titleText, addtiveText, plusAddtiveText)
};
