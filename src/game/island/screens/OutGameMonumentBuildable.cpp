/*
 * Puts a marker where the caller asks and hands its presses to the caller's action.
 */
#include "game/island/screens/OutGameMonumentBuildable.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(OutGameMonumentBuildable)

void OutGameMonumentBuildable::OnCreate() {
    // Looks up `action` at the press, so the latest one stored is run.
    btn->OnClick.Subscribe(this, [this] { action(); });
}

void OutGameMonumentBuildable::Init(const Ref<Node>& parent, Vec2 pos) {
    FollowTrans = parent;
    SetPosition(pos);
}

void OutGameMonumentBuildable::Init(const Ref<Node>& parent, Callback<> _action, Vec2 pos) {
    Init(parent, pos);
    action = std::move(_action);
}
