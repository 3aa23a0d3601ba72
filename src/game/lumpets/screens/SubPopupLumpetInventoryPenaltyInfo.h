/*
 * Declares a screen with three lines of text, one for each penalty tier, which are filled anew on
 * each showing.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

/// Explains how empty slots cut the bonus.
class SubPopupLumpetInventoryPenaltyInfo : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/SubPopupLumpetInventoryPenaltyInfo"};

    void OnShowBefore() override;

private:
    Ref<Text> good;
    Ref<Text> bad;
    Ref<Text> worst;
    TEMPLATE_FIELDS(good, bad, worst)
};
