/*
 * Ties a stage's scene to the game: on creation it registers with `InGameSystem` and loads its
 * interface, and on unloading it undoes both.
 */
#include "game/stage/InGameMode.h"

#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/scene/BindFields.h"
#include "game/core/GameRoot.h"
#include "game/stage/InGameSystem.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UISystem.h"

InGameMode::InGameMode() {
    BIND_FIELDS(ingameCamera);
}

void InGameMode::OnCreate() {
    if (!GameRoot::IsInit()) {
        // Without a root there is no system to register with yet.
        GameRoot::Load();
        return;
    }
    GameRoot::Instance().InGameSystem->RegisteInGame(this);
    Load();
}

Ref<Camera> InGameMode::MainCamera() const {
    return ingameCamera->cam;
}

void InGameMode::SetCameraBoundMinY(float value) {
    ingameCamera->boundMinY = value;
}

void InGameMode::Load() {
    LoadUI();
}

void InGameMode::UnLoad() {
    UnLoadUI();
    // Another mode may already have taken over, and must stay current.
    if (InGameSystem& system = *GameRoot::Instance().InGameSystem; system.CurInGame == this)
        system.CurInGame = nullptr;
}

void InGameMode::UnLoadUI() {
    Screens().UnLoadUIAll();
}
