#include "game/services/CloudRestore.h"

#include "engine/scene/Routine.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Loading.h"
#include "game/core/SceneSystem.h"
#include "game/events/EventSystem.h"
#include "game/island/OutGameSystem.h"
#include "game/managers/ExchangeSystem.h"
#include "game/managers/HireSystem.h"
#include "game/managers/ReviseHireSystem.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/QuestSystem.h"
#include "game/services/FlyADSystem.h"
#include "game/shop/ShopSystem.h"
#include "game/skills/BoostSystem.h"
#include "game/skills/BuffSystem.h"
#include "game/skills/FeverSystem.h"
#include "game/tower/economy/TimerSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"

namespace {

/// Lets what the old game still had under way run out on the old records.
constexpr float SettleSeconds = 1;

/// The counterpart of `GameRoot::InitSystems`: a system that reads or watches the records belongs in both.
Routine StartSystemsAgain() {
    GameRoot& root = GameRoot::Instance();
    co_await root.LoadUserData();
    // The download waits on the disk for the next start.
    if (!UserData().IsLoaded())
        co_return;
    root.BuffSystem->Create();
    root.QuestSystem->Create();
    root.EventSystem->Init();
    root.FlyADSystem->Init();
    root.BoostSystem->Init();
    root.ShopSystem->Init();
    root.HireSystem->Init();
    root.QuestSystem->Init();
    root.ExchangeSystem->Init();
    root.ReviseHireSystem->Init();
    root.FeverSystem->Create();
    root.GameNotification->Create();
    root.OutGameSystem->Init();
    root.AchievementSystem->Init();
    root.TimerSystem->Init();
    root.ApplyOptions();
    root.ChangeGameType(GameType::OutGame);
}

} // namespace

void RestartOnRestoredData() {
    GameRoot& root = GameRoot::Instance();
    root.Loading->Show(true);
    root.UnloadGameType();
    root.InitGameType();
    root.SceneSystem->UnLoadScene([] {
        GameRoot::Instance().WaitTimeAndCallback(SettleSeconds,
                                                 [] { GameRoot::Instance().StartRoutine(StartSystemsAgain()); });
    });
}
