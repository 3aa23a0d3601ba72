/*
 * Turns one press of the button into a review request to `PluginSystem`, then hides the popup
 * without looking at an outcome.
 */
#include "game/services/screens/PopupReview.h"

#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/services/PluginSystem.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PopupReview)

void PopupReview::OnCreate() {
    UIBase::OnCreate();
    ReviewBtn->OnClick.Subscribe(this, [this] { OnClickReview(); });
}

void PopupReview::OnClickReview() {
    GameRoot::Instance().PluginSystem->StartReview();
    Hide();
}
