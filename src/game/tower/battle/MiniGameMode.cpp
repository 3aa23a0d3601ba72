/*
 * Connects a mini-game's root to the system, the camera and the frame clock.
 */
#include "game/tower/battle/MiniGameMode.h"

#include "engine/scene/Time.h"
#include "game/core/GameRoot.h"
#include "game/tower/battle/MiniGameSystem.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UISystem.h"

void MiniGameMode::OnCreate() {
    // Registered before `Load`, so code run by the load already finds this mode as the current
    // one.
    GameRoot::Instance().MiniGameSystem->RegisteMiniGame(this);
    Load();
}

void MiniGameMode::SetCameraBoundMinY(float value) {
    gameCamera->boundMinY = value;
}

void MiniGameMode::UnLoad() {
    Screens().UnLoadUIAll();
}

float MiniGameMode::GetDeltaTime() const {
    return Time::Delta() * timeScale;
}
