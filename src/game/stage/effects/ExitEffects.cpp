/*
 * Plays the effects of the exit and shows the amounts paid there. Only GetGoldEffect and
 * TextEffect_StoreMoney add behaviour; the other classes differ from Effect just in the path they
 * name.
 */
#include "game/stage/effects/ExitEffects.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Materials.h"
#include "game/ui/Effect.h"

REGISTER_COMPONENT(GetGoldEffect)
REGISTER_COMPONENT(FacilityEndChangeClawSecond)
REGISTER_COMPONENT(FacilityEndChangeClawThird)
REGISTER_COMPONENT(FacilityEarnGoldEffect)
REGISTER_COMPONENT(TextEffect_StoreMoney)

void GetGoldEffect::Play(Vec2 worldPos, const Ref<Node>& followTrans) {
    Effect::Play(worldPos, followTrans);
    const bool inEvent = GameRoot::Instance().CurGameType() == GameType::Event;
    const Sprite coin = Materials::Instance()->GetMaterial(inEvent ? "effectGetCashEvent" : "effectGetCash")->sprite;
    // Here every particle system of the effect gets the coin, where ClickEffect changes a single
    // optional one.
    for (const Ref<ParticleSystem>& system : particles)
        system->sprite = coin;
}

void TextEffect_StoreMoney::Set(const std::string& origin, const std::string& additive) const {
    // Both texts arrive formatted, and they are set before the animation starts so that it shows
    // the new amounts.
    originMoney->SetText(origin);
    addMoney->SetText(additive);
    ani->Play("Component_GetPointEffect");
}
