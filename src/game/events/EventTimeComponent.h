#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"

/// The event's countdown: the time to its start, or to its end once it has started. A tap opens the event's pass.
class EventTimeComponent : public Component {
public:
    void OnClickEvent();

private:
    void OnCreate() override;

    Ref<Text> timeText;
    Ref<Button> btn;
    TEMPLATE_FIELDS(timeText, btn)
};
