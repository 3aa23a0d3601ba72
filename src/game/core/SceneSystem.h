#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "game/core/GameType.h"

#include <map>
#include <string_view>

class Node;

/// Swaps the scene, and the music with it, when the game type changes.
class SceneSystem : public Mortal {
public:
    /// A type with no scene of its own (the tower) loads nothing and never calls back.
    void ChangeScene(GameType type, const Callback<>& callback = {});
    /// Loads a scene in place of the one that stands, with no music of its own, as the tower's battle does; an unload
    /// then finds it.
    void LoadScene(std::string_view key, const Callback<>& callback);
    /// Calls back at once when no scene was loaded.
    void UnLoadScene(const Callback<>& callback);

private:
    struct ScenePath {
        std::string_view scene;
        std::string_view music;
    };

    const std::map<GameType, ScenePath> dicScenePath{
        {GameType::Main, {"InGameTycoon", "bgm"}},
        {GameType::Event, {"InGameTycoon", "bgm_event"}},
        {GameType::OutGame, {"OutGame", "bgm_island"}},
        {GameType::None, {"Main", "bgm"}},
    };
    Ref<Node> curLoadInstance;
};
