/*
 * Puts a panel at its node's position in `Init`, and again every frame while `TrackingPos` is set.
 */
#include "game/ui/InGameFloatingUI.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

void InGameFloatingUI::Init(const Ref<Node>& parent) {
    FollowTrans = parent;
    SetPosition(parent->Position());
}

void InGameFloatingUI::UpdatePos() {
    if (FollowTrans)
        SetPosition(FollowTrans->Position());
}

void InGameFloatingUI::Update() {
    if (TrackingPos)
        InGameFloatingUI::UpdatePos();
}
