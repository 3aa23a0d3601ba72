/*
 * Ties one named animator state to the top bar's cut-in: OnCreate listens to every state entry,
 * and the one equal to `state` calls OnEnter.
 */
#include "game/tower/battle/skills/SkillCutSceneState.h"

#include "engine/base/ContentError.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "game/tower/battle/HudTowerGameTop.h"
#include "game/tower/battle/TowerSkillCut.h"
#include "game/ui/UISystem.h"

#include <fmt/format.h>

REGISTER_COMPONENT(SkillCutSceneState)

void SkillCutSceneState::OnCreate() {
    // Without an animator this hook subscribes to nothing; Check reports that case as a content
    // error.
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->OnStateEnter.Subscribe(this, [this](const std::string& entered) {
            if (entered == state)
                OnEnter();
        });
}

void SkillCutSceneState::OnEnter() {
    const Ref<HudTowerGameTop> hud = Screens().GetUI<HudTowerGameTop>();
    if (hud && hud->IsShown())
        hud->SkillCut()->Hide();
}

void SkillCutSceneState::Check() const {
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator)
        throw ContentError("a cut-scene's state hook needs an animator beside it");
    // A misspelt name would never match in OnCreate, and the cut-in would not be hidden from here.
    if (!animator->HasState(state))
        throw ContentError(fmt::format("the cut-scene's animator has no state \"{}\"", state));
}
