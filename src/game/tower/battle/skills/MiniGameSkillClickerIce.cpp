/*
 * Runs a block that loses one hit point a tap and frees its unit when the last one goes.
 * `InitEffect` supplies the unit and the effect to take off it; without a unit the block still
 * breaks and reports, but thaws nothing. Unlike the base class, `Update` leaves the timer alone,
 * and `OnClick` replaces the base version, so the units' damage never reaches `hp`.
 */
#include "game/tower/battle/skills/MiniGameSkillClickerIce.h"

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/SoundPlayer.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "game/tower/battle/TowerSlotFloating.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/TowerSkillParticles.h"
#include "game/ui/EffectSystem.h"

#include <algorithm>
#include <utility>

REGISTER_COMPONENT(MiniGameSkillClickerIce)

void MiniGameSkillClickerIce::Init(const BigInt& hp, float timer, Callback<> endAction) {
    // The base class stores `hp`, which the badge reads, so it has to run first. A block of 5
    // shows 5, then 4 after one tap.
    MiniGameSkillClicker::Init(hp, timer, std::move(endAction));
    ShowPiecesLeft();
}

void MiniGameSkillClickerIce::ShowPiecesLeft() const {
    if (piecesText)
        piecesText->SetText(std::max(hp, BigInt()).ToString());
}

void MiniGameSkillClickerIce::InitEffect(const Ref<MiniGameLumpet>& unit, const TowerSkillEffect& freeze) {
    target = unit;
    effect = freeze;
}

void MiniGameSkillClickerIce::Update() {
    // A block keeps the time it started with: only its cracks follow the taps.
    if (!isInit || !Playing() || IsBroken())
        return;
    cracks.Follow(HpRatio(), *iceImg, "BossSkillIce_02", "BossSkillIce_03");
}

void MiniGameSkillClickerIce::OnClick(Vec2 touchPosition) {
    if (!isInit || !Playing())
        return;
    const Ref<Node> self = &GetNode();
    const Vec2 at = self->Position();
    const int stage = cracks.Stage();
    // Ice breaks one piece a tap, however strong the tap.
    hp -= 1;
    ShowPiecesLeft();
    if (IsBroken())
        ClickerDisable();
    PlaySkillStageParticle<IceColorParticle1, IceColorParticle2, IceColorParticle3>(self->Position(), stage, self);
    PlaySkillParticle<IceParticle>(at);
    PlaySound("effect_tower_ice_touch");
    PassTapOn(touchPosition);
}

void MiniGameSkillClickerIce::ClickerDisable() {
    // The end action runs in this call, before the effect is taken off the unit below.
    MiniGameSkillClicker::ClickerDisable();
    if (!target)
        return;
    // Emptying `effect` as it is handed over means a second call has nothing left to remove.
    if (effect)
        target->RemoveSkillEffect(*std::exchange(effect, std::nullopt));
    // The unit's effects are worked out again only after the removal, so that the frozen state is
    // not counted in once more.
    target->CalcSkillEffect();
    target->UpdateSkillVisualEffect();
    if (const Ref<TowerSlotFloating> floating = target->FloatingUi())
        floating->ShowSuccess();
}
