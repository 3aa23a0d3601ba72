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
    PlaySkillParticle<DamasParticle>(self->Position(), self);
    PlaySkillStageParticle<DamasColorParticle1, DamasColorParticle2, DamasColorParticle3>(self->Position(), stage,
                                                                                          self);
}
