#include "game/stage/effects/ExitEffects.h"

#include "engine/motion/ParticleSystem.h"
#include "game/core/GameRoot.h"
#include "game/core/Materials.h"

REGISTER_COMPONENT(GetGoldEffect)
REGISTER_COMPONENT(FacilityEndChangeClawSecond)
REGISTER_COMPONENT(FacilityEndChangeClawThird)
REGISTER_COMPONENT(FacilityEarnGoldEffect)
REGISTER_COMPONENT(TextEffect_StoreMoney)

void GetGoldEffect::Play(Vec2 worldPos, const Ref<Node>& followTrans) {
    Effect::Play(worldPos, followTrans);
    const bool inEvent = GameRoot::Instance().CurGameType() == GameType::Event;
    const Sprite coin = Materials::Instance()->GetMaterial(inEvent ? "effectGetCashEvent" : "effectGetCash")->sprite;
    for (const Ref<ParticleSystem>& system : particles)
        system->sprite = coin;
}

void TextEffect_StoreMoney::Set(const std::string& origin, const std::string& additive) const {
    originMoney->SetText(origin);
    addMoney->SetText(additive);
    ani->Play("Component_GetPointEffect");
}
