#include "game/ui/screens/PopupGlobalDim.h"

REGISTER_COMPONENT(PopupGlobalDim)

void PopupGlobalDim::OnCreate() {
    UIBase::OnCreate();
    btn->OnClick.Subscribe(this, [this] { OnClickBtn(); });
}
