#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

/// Tells that the last Lumpet of a grade was hired, and where its chance has gone.
class PopupToastLumpetSoldOut : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupToastLumpetSoldOut"};

    void Init(int grade) const;

private:
    Ref<Text> gradeSoldOut;
    std::vector<Ref<Text>> beforeValue;
    std::vector<Ref<Text>> afterValue;
    TEMPLATE_FIELDS(gradeSoldOut, beforeValue, afterValue)
};
