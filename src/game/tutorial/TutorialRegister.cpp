/*
 * Offers a node to the tutorial system under an id, on creation if the template sets one, or
 * through AddData when code supplies it.
 */
#include "game/tutorial/TutorialRegister.h"

#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/tutorial/TutorialSystem.h"

REGISTER_COMPONENT(TutorialRegister)

void TutorialRegister::OnCreate() {
    if (!Target)
        Target = &GetNode();
    if (index != TutorialIdent::None)
        Tutorials().AddRegister(index, this);
}

void TutorialRegister::AddData(TutorialIdent id) {
    index = id;
    Target = &GetNode();
    Tutorials().AddRegister(index, this);
}
