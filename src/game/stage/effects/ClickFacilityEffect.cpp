/*
 * Shows short floating words: Say asks the effect system for an instance, then sets its text and
 * its time to return.
 */
#include "game/stage/effects/ClickFacilityEffect.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/EffectSystem.h"

REGISTER_COMPONENT(ClickFacilityEffect)

namespace {
constexpr float Seconds = 0.5f;
}

void ClickFacilityEffect::Say(Vec2 worldPos, const std::string& words) {
    // The words are captured by copy, so the callback does not depend on the caller's string.
    Effects().MultiPlay<ClickFacilityEffect>(worldPos, [words](const Ref<ClickFacilityEffect>& effect) {
        effect->SetText(words);
        effect->SetAutoRemove(true, Seconds);
    });
}

void ClickFacilityEffect::SetText(const std::string& words) const {
    ani->Play("Common_Text_Animation_02");
    text->SetText(words);
}
