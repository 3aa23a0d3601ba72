#pragma once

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
