#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

/// The passing notice of the shop's new level and its plain chances.
class PopupToastLumpetLvUp : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupToastLumpetLvUp"};

    static void Open();

private:
    void ShowLevel() const;

    Ref<Text> levelText;
    std::vector<Ref<Text>> beforeValue;
    std::vector<Ref<Text>> afterValue;
    TEMPLATE_FIELDS(levelText, beforeValue, afterValue)
};
