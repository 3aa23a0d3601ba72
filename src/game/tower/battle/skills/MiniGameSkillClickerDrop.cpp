/*
 * Runs a falling object that is broken by taps and reports only after fading out. `Update` does
 * the base class's countdown itself and adds the fall and the cracks; all of this stops once the
 * hit points reach 0. A tap that breaks it reaches `ClickerDisable` through `TakeTapDamage`, which
 * starts the fade, and the end of the fade runs `endAction`.
 */
#include "game/tower/battle/skills/MiniGameSkillClickerDrop.h"

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/SoundPlayer.h"
#include "game/tower/battle/skills/TowerSkillParticles.h"
#include "game/ui/EffectSystem.h"

#include <algorithm>
#include <string>

REGISTER_COMPONENT(MiniGameSkillClickerDrop)

void MiniGameSkillClickerDrop::Update() {
    if (!isInit || !Playing() || IsBroken())
        return;
    const float dt = BattleDeltaTime();
    timer -= dt;
    SetTimerText();
    ShowTimeLeft();
    // The fall is measured in battle time: at a `dropSpeed` of 2, a frame of 0.5 s moves it down
    // by 1.
    SetPosition(GetNode().Position() - Vec2{0, dt * dropSpeed});

    cracks.Follow(HpRatio(), *dropImg, "BossSkillBoom_02", "BossSkillBoom_03");
}

void MiniGameSkillClickerDrop::SetTimerText() {
    // A bomb counts down its hit points, not its time.
    if (timerText)
        timerText->SetText(std::to_string(std::max(0, hp.ToInt())));
}

void MiniGameSkillClickerDrop::OnClick(Vec2 touchPosition) {
    if (!isInit || !Playing())
        return;
    // A bomb that is fading is broken already: its taps still go to the boss, and it fades and reports once.
    TakeTapDamage();
    SetTimerText();
    PassTapOn(touchPosition);
    PlaySound("effect_tower_bomb_touch");
    const Ref<Node> self = &GetNode();
    PlaySkillParticle<BombParticle>(self->Position(), self);
    PlaySkillStageParticle<BombColorParticle1, BombColorParticle2, BombColorParticle3>(self->Position(), cracks.Stage(),
                                                                                       self);
}

void MiniGameSkillClickerDrop::ClickerDisable() {
    // Each tap during the fade finds the hit points at 0 or less and calls this again. The flag
    // keeps such a tap from starting the fade over and putting off the report.
    if (std::exchange(fading, true))
        return;
    Tween& fade = Tween::Start(seq).Append(Tweens::Fade(&dropImg->GetNode(), 0, FadeSeconds));
    if (timerText)
        fade.Join(Tweens::Fade(&timerText->GetNode(), 0, FadeSeconds));
    fade.OnComplete({this, [this] {
                         SetActive(false);
                         endAction.RunOnce();
                     }});
}
