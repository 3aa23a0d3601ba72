#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

class MonumentModel;

/// The passing notice of a monument's new level.
class PopupToastMonumentLvUp : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupToastMonumentLvUp"};

    /// `amt` is the number of levels just gained.
    void Init(const MonumentModel& model, int amt) const;

private:
    Ref<Text> nameText;
    Ref<Text> beforeText;
    Ref<Text> afterText;
    TEMPLATE_FIELDS(nameText, beforeText, afterText)
};
