/*
 * Forwards each click on its button to the action stored at that moment.
 */
#include "game/ui/screens/PopupGlobalDim.h"
#include "engine/scene/Component.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PopupGlobalDim)

void PopupGlobalDim::OnCreate() {
    UIBase::OnCreate();
    btn->OnClick.Subscribe(this, [this] { OnClickBtn(); });
}
