/*
 * Moves a dust in a straight line to its target, and switches the fever's glow on and off along
 * with its playing.
 */
#include "game/skills/effects/FeverEffects.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/ui/Effect.h"

REGISTER_COMPONENT(DustEffect)
REGISTER_COMPONENT(FeverEffect)

void DustEffect::StartAni(Vec2 targetScreenPos) {
    StartPos = Position();
    EndPos = targetScreenPos;
    timeDelta = 0;
    SetActive(true);
}

void DustEffect::Update() {
    // Clamped, so a long frame can't overshoot. With a duration of 0.5, the dust is halfway at
    // 0.25.
    SetPosition(StartPos + (EndPos - StartPos) * Clamp01(timeDelta / duration));
    if (timeDelta >= duration)
        OnEnd.RunOnce();
    timeDelta += Time::Delta();
    Effect::Update();
}

void FeverEffect::Play(Vec2 worldPos, const Ref<Node>& followTrans) {
    Effect::Play(worldPos, followTrans);
    // Needed because Stop leaves the node inactive.
    SetActive(true);
}

void FeverEffect::Stop() {
    Effect::Stop();
    SetActive(false);
}
