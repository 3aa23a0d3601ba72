#include "game/tower/battle/MiniGameSystem.h"

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/tower/battle/MiniGameMode.h"

std::string_view MiniGameSystem::AssetKey(MiniGameType type) {
    switch (type) {
    case MiniGameType::Tower: return "Tower";
    }
    return {};
}

void MiniGameSystem::LoadMiniGame(MiniGameType type, Callback<> action) {
    const std::string_view key = AssetKey(type);
    if (key.empty())
        return;
    curType = type;
    // The mode registers itself and loads as it is created, which is before this calls back.
    Assets::Instantiate(key, nullptr, this, [action](const Ref<Node>&) { action(); });
}

void MiniGameSystem::Unload() {
    if (CurMiniGame)
        CurMiniGame->UnLoad();
}
