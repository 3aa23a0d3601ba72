#include "game/tower/battle/skills/MiniGameSkillClickerDamas.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/core/SoundPlayer.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/TowerSkillParticles.h"
#include "game/ui/EffectSystem.h"

REGISTER_COMPONENT(MiniGameSkillClickerDamas)

namespace {

template <class T>
void PlayFollowing(const Ref<Node>& node) {
    Effects().MultiPlay<T>(
        node->Position(),
        [](const Ref<T>& effect) {
            if (effect)
                effect->SetAutoRemove(true, 1);
        },
        node);
}

} // namespace

void MiniGameSkillClickerDamas::Update() {
    if (!isInit || !Playing() || IsBroken())
        return;
    MiniGameSkillClicker::Update();
    const float ratio = HpRatio();
    if (halfCheck && ratio < 0.5f) {
        halfCheck = false;
        damasImg->sprite = Config::GetTowerImg("BossSkillNanta_02");
    }
    if (tenPercentCheck && ratio < 0.1f) {
        tenPercentCheck = false;
        damasImg->sprite = Config::GetTowerImg("BossSkillNanta_03");
    }
}

void MiniGameSkillClickerDamas::OnClick(Vec2 touchPosition) {
    if (!isInit || !Playing())
        return;
    // The effects are asked for before the tap breaks the object, while it still stands where it was hit.
    const Ref<Node> self = &GetNode();
    const int stage = ColorStage(halfCheck, tenPercentCheck);
    MiniGameSkillClicker::OnClick(touchPosition);
    PlaySound("effect_tower_car_touch");
    PlayFollowing<DamasParticle>(self);
    switch (stage) {
    case 1: PlayFollowing<DamasColorParticle1>(self); break;
    case 2: PlayFollowing<DamasColorParticle2>(self); break;
    default: PlayFollowing<DamasColorParticle3>(self); break;
    }
}
