#pragma once

#include "engine/scene/Component.h"

/// Draws a part of a facility grey while it is locked, and outlined while it waits for a tap.
class OutlineObject : public Component {
public:
    void Enable(bool value);
    /// Does nothing while it is locked.
    void SwitchOn(bool value) const;

private:
    Ref<Node> target;
    TEMPLATE_FIELDS(target)

    bool enable = true;
};
