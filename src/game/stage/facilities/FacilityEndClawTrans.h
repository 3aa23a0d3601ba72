#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/widgets/PlayComponents.h"

/// One of the crane's claws.
class FacilityEndClawTrans : public Component {
public:
    void PlayEffect() const;

    /// Where the display of its load stands.
    Ref<Node> ClawUITrans;

private:
    OptionalRef<PlayParticles> effect;
    TEMPLATE_FIELDS(ClawUITrans, effect)
    TEMPLATE_ACTION(PlayEffect)
};
