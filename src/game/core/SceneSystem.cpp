/*
 * Finds the scene and music of a game type, starts the music and then loads the scene. The loaded
 * node is kept in curLoadInstance, which UnLoadScene tests to choose between unloading and calling
 * back directly.
 */
#include "game/core/SceneSystem.h"

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/SoundPlayer.h"
#include "game/ui/EffectSystem.h"

void SceneSystem::ChangeScene(GameType type, const Callback<>& callback) {
    const auto found = dicScenePath.find(type);
    if (found == dicScenePath.end())
        return;

    // Whatever interrupts the scene's music, such as a fever, returns to it.
    SoundPlayer::Instance()->PlayBGM(found->second.music, true);
    LoadScene(found->second.scene,
              {this, [callback] {
                   // The caller's callback runs first and the effects are cleared after a further
                   // wait, so effects started in that callback are subject to the clearing too.
                   callback();
                   GameRoot::Instance().WaitTimeAndCallback(1, [] { GameRoot::Instance().EffectSystem->Clear(); });
               }});
}

void SceneSystem::LoadScene(std::string_view key, const Callback<>& callback) {
    Assets::LoadScene(key, this, [this, callback](const Ref<Node>& scene) {
        // Stored before the callback, which may itself ask for an unload.
        curLoadInstance = scene;
        callback();
    });
}

void SceneSystem::UnLoadScene(const Callback<>& callback) {
    if (curLoadInstance)
        Assets::UnloadScene(this, callback);
    else
        callback();
}
