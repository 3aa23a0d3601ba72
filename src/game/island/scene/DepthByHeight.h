#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// Sorts its node by where it stands: what is lower on the island is nearer, and drawn in front.
class DepthByHeight : public Component {
private:
    void LateUpdate() override;

    /// False sorts it only once.
    bool moves = false;
    TEMPLATE_FIELDS(moves)
};
