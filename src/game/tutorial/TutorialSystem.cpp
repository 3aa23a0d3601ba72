#include "game/tutorial/TutorialSystem.h"

#include "game/core/GameRoot.h"
#include "game/userdata/UserDataSystem.h"

#include <algorithm>

bool TutorialSystem::IsActive(std::string_view compareKey) const {
    return !runningKeys.empty() && (compareKey.empty() || runningKeys.back() == compareKey);
}

bool TutorialSystem::IsClearTuto(const std::string& key) const {
    return std::ranges::count(GameRoot::Instance().UserData->Tutorial, key) > 0;
}

void TutorialSystem::TutoClear(const std::string& key) {
    if (IsClearTuto(key))
        return;
    GameRoot::Instance().UserData->Tutorial.push_back(key);
    GameRoot::Instance().UserData->Save(false);
}
