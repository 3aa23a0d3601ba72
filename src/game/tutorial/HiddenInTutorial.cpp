#include "engine/scene/Component.h"
#include "game/tutorial/TutorialSystem.h"

/// Keeps its node out of sight while a tutorial runs, so that the player is never shown two hands.
class HiddenInTutorial : public Component {
    void LateUpdate() override { GetNode().SetOpacity(Tutorials().IsActive() ? 0 : 1); }
};
REGISTER_COMPONENT(HiddenInTutorial)
