/*
 * Gives tutorial steps their start and finish: StartEntity shows the nodes of activeList, and Done
 * hides them and sets the Complete flag that the map waits on.
 */
#include "game/tutorial/TutorialEntity.h"

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "game/core/Utility.h"
#include "game/tutorial/TutorialSystem.h"

void TutorialEntity::StartEntity() {
    for (const Ref<Node>& shown : activeList)
        Kestovan::Utility::SetActiveCheck(shown, true);
}

void TutorialEntity::Done() {
    for (const Ref<Node>& shown : activeList)
        Kestovan::Utility::SetActiveCheck(shown, false);
    Complete = true;
}

Routine TutorialEntity::Await(Wait wait) {
    co_await wait;
    Done();
}

void TutorialAction::StartEntity() {
    TutorialEntity::StartEntity();
    // Act must finish its work before it returns, because Done follows at once.
    Act();
    Done();
}

Ref<Node> TutorialAimedStep::FindTarget() const {
    return Tutorials().FindTarget(id, targetIdx, targetSubIdx);
}
