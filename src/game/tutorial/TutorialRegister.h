#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/tutorial/TutorialIdent.h"

/// Offers its node to the tutorials, from its first activation. In a template it is `tutorial="QuestReceiveBtn"`.
class TutorialRegister : public Component {
public:
    /// Registers its own node, for a component that code has added.
    void AddData(TutorialIdent id);

    TutorialIdent index = TutorialIdent::None;
    /// What the steps work on; by default its own node.
    OptionalRef<Node> Target;

private:
    void OnCreate() override;

    TEMPLATE_FIELDS(index, Target)
};
