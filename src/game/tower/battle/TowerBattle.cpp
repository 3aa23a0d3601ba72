#include "game/tower/battle/TowerBattle.h"

#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/tower/battle/MiniGameSystem.h"
#include "game/tower/battle/MiniGameTower.h"

Ref<MiniGameTower> TowerBattle() {
    const GameRoot& root = GameRoot::Instance();
    if (root.CurGameType() != GameType::MiniGame)
        return nullptr;
    return root.MiniGameSystem->GetMiniGame<MiniGameTower>();
}
