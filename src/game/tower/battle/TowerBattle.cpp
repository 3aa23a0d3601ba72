/*
 * Finds the running tower mode and starts battles in it. `TowerBattle` looks the mode up at each
 * call and can return empty, so callers test the result first. `StartTowerBattle` packs stage and
 * team into one step, which runs at once or travels through the scene load and the change of game
 * type.
 */
#include "game/tower/battle/TowerBattle.h"

#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/SceneSystem.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameSystem.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"

Ref<MiniGameTower> TowerBattle() {
    const GameRoot& root = GameRoot::Instance();
    if (root.CurGameType() != GameType::MiniGame)
        return nullptr;
    return root.MiniGameSystem->GetMiniGame<MiniGameTower>();
}

void StartTowerBattle(const Kestovan::TowerStageData& row, const std::vector<int>& team) {
    const auto start = [stage = row, team] {
        if (const Ref<MiniGameTower> tower = TowerBattle())
            tower->Init(stage, team);
    };
    GameRoot& root = GameRoot::Instance();
    if (root.CurGameType() == GameType::MiniGame) {
        start();
        return;
    }
    // The step goes in last, with the change of type: before the type is MiniGame, `TowerBattle()`
    // returns empty and the step would do nothing.
    root.SceneSystem->LoadScene("MiniGame", {&root, [start] {
                                                 Screens().UnLoadUIAll();
                                                 Screens().ScreenAction(false, Kestovan::UIBase::HUDType::All);
                                                 GameRoot::Instance().ChangeGameType(GameType::MiniGame, false,
                                                                                     {&GameRoot::Instance(), start});
                                             }});
}
