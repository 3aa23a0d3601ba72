/*
 * Swaps the material of the Lumpet's picture after a cast and swaps it back in End, which also
 * stops a cast that is still running.
 */
#include "game/skills/active/UnSeenSkill.h"

#include "engine/draw/SpriteRenderer.h"
#include "game/core/Materials.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillTypes.h"
#include "game/skills/active/SkillEffects.h"
#include "game/stage/walkers/InGameLumpet.h"

void UnSeenSkill::DoAction() {
    Skill::DoAction();
    // Kept so that End can stop the cast.
    sequence = &CastThen<LumpetSkillEffectStealth>([this] {
        cachedEffect.Play<LumpetSkillEffect04>(targetLumpet->Position(), UnitNode());
        Wear("Skill_UnSeen");
    });
}

void UnSeenSkill::End(SkillEndTrigger endTrigger, bool forceEnd) {
    // Other triggers are ignored unless the end is forced.
    if (endTrigger != SkillEndTrigger::Special && !forceEnd)
        return;
    Skill::End(endTrigger, forceEnd);
    // Killed first: a cast left running could put the effect and the material back on after the
    // end.
    if (sequence)
        sequence->Kill();
    cachedEffect.Return();
    Wear("SpriteDefault");
}

void UnSeenSkill::Wear(std::string_view materialKey) const {
    const auto material = Materials::Instance()->GetMaterial(materialKey);
    if (const auto picture = targetLumpet->CurProductSR(); picture && material)
        material->ApplyTo(picture->GetNode());
}
