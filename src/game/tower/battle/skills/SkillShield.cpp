/*
 * Wears a shield down tap by tap. The touch area's callback leads to OnClick, which takes the
 * tower's damage off, shakes the shield, updates its cracks and throws particles. The tap that
 * brings the hit points to zero or less starts a fade, and only its end gives the verdict and ends
 * the skill. Shake and fade run on separate lifetimes, so renewing one leaves the other alone.
 */
#include "game/tower/battle/skills/SkillShield.h"

#include "engine/base/BigInt.h"
#include "engine/base/ContentError.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/SoundPlayer.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/TowerSkillParticles.h"
#include "game/ui/widgets/ClickCallback.h"

REGISTER_COMPONENT(SkillShield)

namespace {

constexpr float ShakeSeconds = 0.5f;
constexpr float ShakeStrength = 0.4f;
/// A broken shield fades for this long, and the boss stays shielded meanwhile.
constexpr float FadeSeconds = 1.8f;
/// The shield below half its hit points, and below a tenth.
constexpr const char* CrackedOnce = "BossSkillShield_02";
constexpr const char* CrackedTwice = "BossSkillShield_03";

} // namespace

// Without the callback OnCreate would subscribe to nothing, and no tap on the area could lead to
// OnClick.
void SkillShield::Check() const {
    if (!clickBlock->GetComponent<ClickCallback>())
        throw ContentError("the shield's touch area passes no taps on: it needs a ClickCallback beside its Box");
}

void SkillShield::OnCreate() {
    MiniGameBossSkillBase::OnCreate();
    // The resting place is read once, before any shake moves the node; Init and every shake return
    // to it.
    defaultPos = GetNode().Position();
    // The shield's own taps: they wear it down and never reach the boss.
    if (const Ref<ClickCallback> tap = clickBlock->GetComponent<ClickCallback>())
        tap->OnCallback.Subscribe(this, [this](Vec2) { OnClick(); });
}

void SkillShield::Init(const Kestovan::TowerMonsterSkillData& row, const Ref<MiniGameBoss>& owner) {
    MiniGameBossSkillBase::Init(row, owner);
    maxHp = CalcHp();
    hp = maxHp;
    isInit = true;
    GetNode().SetPosition(defaultPos);
}

void SkillShield::OnClick() {
    const Ref<MiniGameTower> tower = TowerBattle();
    // The hit-point test shuts out taps during the fade, so a broken shield cannot start a second
    // fade or be judged twice.
    if (!isInit || !tower || tower->State().Get() != MiniGameTower::TowerState::Playing || hp <= BigInt())
        return;

    PlaySound("effect_tower_shield");
    hp = hp - tower->GetDamage();

    const Ref<Node> shield = &GetNode();
    shakeSeq.Renew();
    // A tap during a shake finds the node off its place. Putting it back first makes the new shake
    // start from rest, so quick taps do not make the shield drift.
    shield->SetPosition(defaultPos);
    Tween::Start(shakeSeq)
        .Append(Tweens::Shake(shield, ShakeStrength, ShakeSeconds))
        .OnComplete({this, [this] { GetNode().SetPosition(defaultPos); }});

    // With 200 hit points at the start, 90 left gives 0.45, below half, and 18 left gives 0.09,
    // below a tenth.
    cracks.Follow(hp.ToFloat() / maxHp.ToFloat(), *shieldImg, CrackedOnce, CrackedTwice);

    if (hp <= BigInt()) {
        clickBlock->SetEnabled(false);
        Tween::Start(seq).Append(Tweens::Fade(&shieldImg->GetNode(), 0, FadeSeconds)).OnComplete({this, [this] {
                                                                                                      CheckSkill(true);
                                                                                                      EndSkill();
                                                                                                  }});
    }
    // Comes after the cracks are updated, so the stage read there already counts this tap, the
    // breaking one included.
    PlayParticles();
}

void SkillShield::PlayParticles() const {
    // Where the shield stands, left behind as it shakes.
    const Vec2 at = GetNode().Position();
    PlaySkillParticle<ShieldParticle>(at);
    const int stage = cracks.Stage();
    PlaySkillStageParticle<ShieldColorParticle1, ShieldColorParticle2, ShieldColorParticle3>(at, stage);
}

void SkillShield::OnSuccess() {
    MiniGameBossSkillBase::OnSuccess();
    if (boss)
        boss->SetShield(false);
}
