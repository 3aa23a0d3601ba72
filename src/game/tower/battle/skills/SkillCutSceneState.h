#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <string>

/// Sits beside the animator of a boss's own cut-scene: when the animation enters `state`, the cut-in under the battle's
/// top bar hides and the announced skill starts. Without the top bar it does nothing.
class SkillCutSceneState : public Component {
public:
    /// What entering the state does.
    static void OnEnter();

    void Check() const override;

private:
    void OnCreate() override;

    std::string state = "Close";
    TEMPLATE_FIELDS(state)
};
