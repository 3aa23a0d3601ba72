/*
 * Queues the root's creation through GameRoot::Load, which skips an existing root.
 */
#include "game/core/GameStart.h"

#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"

REGISTER_COMPONENT(GameStart)

void GameStart::OnStart() {
    GameRoot::Load();
}
