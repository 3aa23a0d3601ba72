/*
 * Builds the cast that firing skills share: stop, show, words, and then whatever the caller
 * appends to the returned tween. OnceSkill lets only its first firing through to Act.
 */
#include "game/skills/active/ActiveSkill.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "game/skills/Skill.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"

void ActiveSkill::Dispose() {
    // Drops pending tweens before the effect goes back, so that none of them can play it again.
    Skill::Dispose();
    cachedEffect.Return();
}

Tween& ActiveSkill::CastWith(const Callback<>& show) {
    return Tween::Start(this)
        .Call([this] { targetLumpet->Pause(false); })
        .Call(show)
        .Delay(skillDuration)
        .Call([this] { ShowSkillText(); })
        .Delay(skillTextDuration);
}

void ActiveSkill::ShowSkillText() const {
    targetLumpet->ShowTextMessage(Tr(Row().in_game_text));
}

Ref<Node> ActiveSkill::UnitNode() const {
    return &targetLumpet->GetNode();
}

void ActiveSkill::ResumeUnit() const {
    targetLumpet->Resume();
}

void OnceSkill::DoAction() {
    // A later firing does nothing, although Active still returns true for it.
    if (std::exchange(used, true))
        return;
    Skill::DoAction();
    Act();
}
