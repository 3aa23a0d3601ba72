#include "game/core/GameRoot.h"
#include "game/core/Loading.h"
#include "game/stage/InGameSystem.h"

void InGameSystem::InitPopups() {
    GameRoot::Instance().Loading->Hide(false);
    firstInit = true;
    // TODO(stage): the chain of stories, popups and tutorials
}
