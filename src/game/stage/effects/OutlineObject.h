#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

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
