#include "game/stage/effects/ClickEffect.h"

#include "game/core/GameRoot.h"
#include "game/core/Materials.h"

REGISTER_COMPONENT(ClickEffect)

void ClickEffect::Play(Vec2 worldPos, const Ref<Node>& followTrans) {
    Effect::Play(worldPos, followTrans);
    if (!changeRenderer)
        return;
    const bool isEvent = GameRoot::Instance().CurGameType() == GameType::Event;
    changeRenderer->sprite =
        Materials::Instance()->GetMaterial(isEvent ? "effectGetCashEvent" : "effectGetCash")->sprite;
}
