#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

/// Turns an event of the facility panel's animation into a call.
class ReceiveAniEvent_Facility : public Component {
public:
    void OnChange() const { OnEvent(); }

    Callback<> OnEvent;

private:
    TEMPLATE_ACTION(OnChange)
};
