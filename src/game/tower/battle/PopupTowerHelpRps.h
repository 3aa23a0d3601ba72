#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

/// Explains how the Lumpets' battle types beat one another.
class PopupTowerHelpRps : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerProperty"};

    void Init();

private:
    Ref<Text> text;
    TEMPLATE_FIELDS(text)
};
