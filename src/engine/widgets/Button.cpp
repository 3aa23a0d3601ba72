#include "engine/widgets/Button.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(Button)

void Button::Click() {
    // A listener may replace the scene, and this button with it.
    const Ref<Button> self = this;
    OnClick.Emit();
    if (self && !action.empty())
        GetNode().Send(action);
}
