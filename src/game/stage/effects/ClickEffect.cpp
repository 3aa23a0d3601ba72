/*
 * Plays the effect through its base class, then gives the money particles the sprite of the
 * current mode. The choice is made on each play, so it follows a change of mode.
 */
#include "game/stage/effects/ClickEffect.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Materials.h"
#include "game/ui/Effect.h"

REGISTER_COMPONENT(ClickEffect)

void ClickEffect::Play(Vec2 worldPos, const Ref<Node>& followTrans) {
    Effect::Play(worldPos, followTrans);
    // An effect without money particles keeps the look it has.
    if (!changeRenderer)
        return;
    const bool isEvent = GameRoot::Instance().CurGameType() == GameType::Event;
    changeRenderer->sprite =
        Materials::Instance()->GetMaterial(isEvent ? "effectGetCashEvent" : "effectGetCash")->sprite;
}
