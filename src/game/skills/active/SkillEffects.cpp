/*
 * Registers the skill effects as components and gives the few that do more than play their
 * behaviour: a range that scales, a die that settles on a face, and a text with an optional
 * animation.
 */
#include "game/skills/active/SkillEffects.h"

#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(LumpetSkillEffect01)
REGISTER_COMPONENT(LumpetSkillEffect03)
REGISTER_COMPONENT(LumpetSkillEffect06)
REGISTER_COMPONENT(LumpetSkillEffect04)
REGISTER_COMPONENT(LumpetSkillEffect05)
REGISTER_COMPONENT(LumpetSkillEffectSpeed)
REGISTER_COMPONENT(LumpetSkillEffectMoney)
REGISTER_COMPONENT(StarTrailEffect)
REGISTER_COMPONENT(LumpetSkillEffectAbsorb)
REGISTER_COMPONENT(LumpetSkillEffectActiveMoney)
REGISTER_COMPONENT(LumpetSkillEffectActiveSpeed)
REGISTER_COMPONENT(LumpetSkillEffectCopy)
REGISTER_COMPONENT(LumpetSkillEffectFlower)
REGISTER_COMPONENT(LumpetSkillEffectInfluencer)
REGISTER_COMPONENT(LumpetSkillEffectSale)
REGISTER_COMPONENT(LumpetSkillEffectStealth)
REGISTER_COMPONENT(LumpetSkillEffectSaleFacility)
REGISTER_COMPONENT(FacilityInfluencerEffect)
REGISTER_COMPONENT(LumpetSkillEffectRange)
REGISTER_COMPONENT(DiceEffect)
REGISTER_COMPONENT(IconTextEffect)

void LumpetSkillEffectRange::SetRange(float range) const {
    // The scale is the diameter: a range of 1.5 gives a scale of 3.
    for (const Ref<ParticleSystem>& system : particles)
        system->GetNode().SetScale(2 * range);
}

// Puts the die back to tumbling whenever it is enabled, so one used before doesn't show its old
// face.
void DiceEffect::OnEnable() {
    ani->srenderer->SetEnabled(false);
    tumbling->SetActive(true);
}

void DiceEffect::PlayAnimation(std::string_view key) const {
    tumbling->SetActive(false);
    // OnEnable switched this renderer off, so without this line the face would play unseen.
    ani->srenderer->SetEnabled(true);
    ani->Play(key);
}

void IconTextEffect::SetText(const std::string& value, bool playAni) const {
    text->SetText(value);
    // Without the flag the amount changes in place and no animation is started.
    if (playAni)
        ani->Play("Show");
}
