/*
 * Ties a popup's asset path to one button, whose click reaches `OnClickReview` through the
 * subscription that `OnCreate` makes.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// Asks the player to rate the game.
class PopupReview : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/Review"};

    void OnClickReview();

private:
    void OnCreate() override;

    Ref<Button> ReviewBtn;
    TEMPLATE_FIELDS(ReviewBtn)
};
